/*
 * Runs a waiting game in which closing the panel is what decides it. InitPanel starts the hand's
 * tween, whose end sets isComplete and calls CloseWindow itself; a closing from elsewhere finds
 * the flag unset and loses. CloseWindow shows the matching result first, and the base's closing
 * and the report to the task follow from its callback.
 */
#include "cities/HK/TC0_AT6_HK.h"

#include "cities/HK/AT06_WJN_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC0_AT6_HK::Describe(engine::Fields<TC0_AT6_HK>& f) {
    using T = TC0_AT6_HK;
    f.Base<BaseGamePanel>();
    f.Field("trans_Rotate", &T::trans_Rotate);
    f.Field("task", &T::task);
}

TC0_AT6_HK::TC0_AT6_HK() {
    defaultSlot = 6;
}

AT_TaskBase* TC0_AT6_HK::PanelTask() const {
    return task.Get();
}

void TC0_AT6_HK::InitPanel() {
    // The tween holds a handle and looks the node up at each change, so a hand that is gone is
    // skipped.
    engine::Handle<engine::Node> hand = trans_Rotate;
    seq = engine::tween::To([] { return 0.0f; },
                            [hand](float z) {
                                if (engine::Node* n = hand.Get()) n->SetLocalEulerAngles({0, 0, z});
                            },
                            -360.0f, kTurnSeconds)
              .SetTarget(this)
              .OnComplete(engine::Guard(this, [this] {
                  // Set before CloseWindow, which reads it to choose between win and loss.
                  isComplete = true;
                  CloseWindow();
              }));
}

void TC0_AT6_HK::CloseWindow() {
    // Only the open watch decides (the panel manager may close every panel).
    if (decided_ || !IsOpen()) return;
    seq.Kill();
    // A task that ended meanwhile (its slot's time) is not reported again.
    if (TaskOver()) {
        BaseGamePanel::CloseWindow();
        return;
    }
    decided_ = true;
    // Builds the step that runs after the result display: close the panel, then complete or fail
    // the task.
    auto close = [this](bool won) {
        return engine::Guard(this, [this, won] {
            BaseGamePanel::CloseWindow();
            AT_TaskBase* t = PanelTask();
            if (!t) return;
            if (won)
                t->CompleteTask({0, 0, 0});
            else
                t->TaskManualFail();
        });
    };
    if (isComplete)
        panelsteps::ShowWin(TaskSlot(), close(true));
    else
        ShowPanelFail(kFailText, TaskSlot(), close(false));
}

void TC0_AT6_HK::OnDestroy() {
    seq.Kill();
    BaseGamePanel::OnDestroy();
}

QV_COMPONENT(TC0_AT6_HK);
