#pragma once

#include <array>
#include <vector>

#include "cities/FHGZ/AT_TaskItem_XBY_FHGZ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The duck dish: sticky rice (item 0), the local duck (item 1) and red
// pepper (item 2), asked for as duck, rice, pepper, in lines of eight. Once
// the task is given, a tap on the flock before the duck is caught scares the
// ducks off and fails the task; after the catch the flock only chats.
class AT_IssueTask_XBY_FHGZ : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XBY_FHGZ>& f);

    static constexpr int kDuckItem = 1;
    static constexpr float kFlySeconds = 0.5f;

    // Texts 1020 to 1023.
    AT_IssueTask_XBY_FHGZ();

    void OnStart() override;
    void ClickTriggerEle() override;
    void InitATItem() override;
    void TaskManualFail() override;

    // The flock and item 1 fly to feiyaPos[0..3], vanish, and the failure
    // pop-up (no reason) fails the task when it closes. Taps on the flock
    // during the flight do nothing more.
    void FlyAway();
    bool IsFlying() const { return flying_; }

    // Found counts by item index: rice, duck, pepper.
    std::array<int, 3> count_ele{};
    // The flock; the fly-away moves the first three.
    std::vector<engine::Handle<AT_TaskItem_XBY_FHGZ>> yazi;
    // Where the fly-away takes yazi[0..2] and item 1.
    std::vector<engine::Handle<engine::Node>> feiyaPos;

protected:
    // Shown order: duck, rice, pepper.
    int& Counter(int k) override { return count_ele[k == 0 ? 1 : k == 1 ? 0 : 2]; }
    ChatOffset TriggerChatOffset() const override { return chatOffset; }

private:
    // Every duck of the flock gets `scared` (true) or its own chat as its
    // only tap action.
    void SetFlockAction(bool scared);
    // The flyers vanish and the failure pop-up opens.
    void EndFlight();

    bool flying_ = false;
};
