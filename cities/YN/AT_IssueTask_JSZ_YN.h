#pragma once

#include "cities/YN/AT_PanelTask_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// The symbol lock's giver (slot 1). Its item 0, a locked box, opens panel 2
// once the task is given; every giver tap that is not ignored hands the task
// to the panel (AttachTask), which builds its wheels at the first. Solved,
// the box shows open and no longer opens the panel; a time-out closes it.
class AT_IssueTask_JSZ_YN : public AT_PanelTask_YN {
public:
    static void Describe(engine::Fields<AT_IssueTask_JSZ_YN>& f);

    static constexpr int kSlot = 1;
    static constexpr int kGameID = 2;

    void ClickTriggerEle() override;
    // The box's tap: the lock opens; nothing is counted.
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;
    // The slot-1 hook: a finished slot shows the open box.
    void InitJSZ();
    void OpenB();
    // The box no longer opens the panel.
    void TriggerStop();

    engine::Handle<engine::SpriteRenderer> BoxSprite;
    engine::SpritePtr OpenBox;
};
