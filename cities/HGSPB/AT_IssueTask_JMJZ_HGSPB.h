#pragma once

#include <string>

#include "cities/HGSPB/AT_TaskItem_HGSPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/AT_IssueTask.h"

// The stepping-aside task: a tap on p66 (while the slot is open) moves p65
// and p66 aside, once; only then can item 5, which p65 stood in front of, be
// found. Finding item 0 makes pJI speak.
class AT_IssueTask_JMJZ_HGSPB : public AT_IssueTask {
public:
    static constexpr int kSlot = 13;
    static constexpr int kFreedItem = 5;
    static constexpr int kSpeakerItem = 0;
    static constexpr int kStepAsideText = 909;
    static constexpr engine::Vec3 kP65Aside{-4.8f, -1.8f, 0};  // local positions
    static constexpr engine::Vec3 kP66Aside{-4.4f, -1.0f, 0};

    static void Describe(engine::Fields<AT_IssueTask_JMJZ_HGSPB>& f);

    void OnStart() override;
    void ClickAchieveItem(int k) override;

    engine::Handle<ChatElement> p65;                             // steps aside
    engine::Handle<AT_TaskItem_HGSPB> p66;                       // its tap makes it happen
    engine::Handle<AT_TaskItem_HGSPB> pJI;                       // speaks when item 0 is found
    bool isShow = false;                                         // the persons have moved
    std::string stepAsideLine = "好好好，我让开，你自己找吧。";  // until text 909 is read

private:
    void StepAside();
};
