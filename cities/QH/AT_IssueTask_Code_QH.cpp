/*
 * Links a scene bubble to a keypad panel and to the task's outcome. Giving the task binds the
 * panel's win and fail callbacks and the bubble's tap, then OnGiven lets the subclass decide when
 * ShowPaopao runs. isPaopaoShowing is the shared state: it is set when opening starts and cleared
 * when closing starts, and the animation and tap callbacks check it.
 */
#include "cities/QH/AT_IssueTask_Code_QH.h"

#include "cities/QH/KeypadPanel_QH.h"
#include "cities/QH/QHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_Code_QH::Describe(engine::Fields<AT_IssueTask_Code_QH>& f) {
    using T = AT_IssueTask_Code_QH;
    f.Base<AT_IssueTask>();
    f.Field("paopao", &T::paopao);
    f.Field("paopaoBtn", &T::paopaoBtn);
}

void AT_IssueTask_Code_QH::OnCreate() {
    AT_IssueTask::OnCreate();
    if (engine::Node* bubble = paopao.Get()) bubble->SetLocalScale({0, 0, 1});
    if (::ElementContent* area = paopaoBtn.Get()) area->SetBoxState(false);
}

void AT_IssueTask_Code_QH::ClickTriggerEle() {
    const bool wasGiven = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Goes on just for the click that turns isTaskTrigger from false to true, so later clicks on
    // the giver do not bind again or restart the bubble.
    if (wasGiven || !isTaskTrigger) return;
    isPaopaoShowing = false;
    if (KeypadPanel_QH* panel = keypad.Get())
        panel->InitButtonClick(RightRes(), engine::Guard(this, [this] { WinAction(); }),
                               engine::Guard(this, [this] { FailAction(); }));
    if (::ElementContent* area = paopaoBtn.Get())
        area->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            if (isPaopaoShowing) qhsteps::OpenPanel(PanelID());
        })));
    // Comes last because the override may open the bubble at once, and its panel and tap must be
    // bound by then.
    OnGiven();
}

void AT_IssueTask_Code_QH::ShowPaopao() {
    if (isPaopaoShowing) return;
    isPaopaoShowing = true;
    engine::Node* bubble = paopao.Get();
    if (!bubble) return;
    engine::tween::ScaleTo(bubble, engine::Vec3{1, 1, 1}, kBubbleSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(bubble)
        .OnComplete(engine::Guard(this, [this] {
            // ClosePaopao may have run during the 0.3 s opening; without this test the tap area
            // would come on for a closing bubble.
            if (!isPaopaoShowing) return;
            if (::ElementContent* area = paopaoBtn.Get()) area->SetBoxState(true);
        }));
}

void AT_IssueTask_Code_QH::ClosePaopao() {
    if (!isPaopaoShowing) return;
    isPaopaoShowing = false;
    // Taps end as the shrinking starts, not when it is over.
    if (::ElementContent* area = paopaoBtn.Get()) area->SetBoxState(false);
    if (engine::Node* bubble = paopao.Get())
        engine::tween::ScaleTo(bubble, engine::Vec3{0, 0, 1}, kBubbleSeconds)
            .SetEase(engine::Ease::InBack)
            .SetTarget(bubble);
}

void AT_IssueTask_Code_QH::WinAction() {
    ClosePaopao();
    // The task completes from the pop-up's callback, not here, so it is still uncompleted while
    // the pop-up shows.
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] { CompleteTask({}); }));
}

void AT_IssueTask_Code_QH::FailAction() {
    ClosePaopao();
    TaskManualFail();
}
