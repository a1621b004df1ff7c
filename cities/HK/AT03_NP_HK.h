#pragma once

#include <vector>

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The night bottles (slot 3): the element `ele` wears its night picture at
// night and then opens panel 4 (the bottles, with the task's giver); by day
// a toast says it is closed. Once slot 3 is finished it does nothing. The
// giver's acceptance wires the bottles (the panel's OnTaskArmed).
class AT03_NP_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT03_NP_HK>& f);

    static constexpr int kSlot = 3;
    static constexpr int kGameID = 4;
    static constexpr int kDayText = 3009;

    void OnStart() override;
    void TriggerTask() override;

    void OnDayChange(DayAndNightControl_HK::DayNightTime state);
    // The element's tap.
    void OnClickEle();

    engine::Handle<::ElementContent> ele;
    engine::Handle<engine::SpriteRenderer> render;
    std::vector<engine::SpritePtr> sps;  // [0] by day, [1] at night
    bool isNight = false;
    engine::Handle<BaseGamePanel> tc;
};
