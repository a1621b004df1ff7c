/*
 * Plays a game of luck in two taps. A granted tap on the giver draws the number and binds the
 * button; the button's tap shakes it and settles the result by that number. Losing fails the task
 * and floats the content away, while winning lets the souvenir rise before the task completes.
 */
#include "cities/HGSPB/AT_BaseTask_LHCTX_HGSPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

void AT_BaseTask_LHCTX_HGSPB::Describe(engine::Fields<AT_BaseTask_LHCTX_HGSPB>& f) {
    using T = AT_BaseTask_LHCTX_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("click_button", &T::click_button);
    f.Field("content", &T::content);
}

void AT_BaseTask_LHCTX_HGSPB::ClickTriggerEle() {
    AT_IssueTask::ClickTriggerEle();
    // Before a granted tap the result tap stays unbound: a refused or a
    // waiting giver must not let the button play the task.
    if (!isTaskTrigger || isOver) return;
    // The outcome is fixed here, before the button is tapped; the later tap only reveals it.
    randomValue = engine::Random::Int(0, 10);
    ::ElementContent* button = click_button.Get();
    if (!button) {
        engine::Log::Error("黄果树: 运气任务没有配置按钮");
        return;
    }
    button->SetL_ClickAction(engine::Action::Bind(this, &AT_BaseTask_LHCTX_HGSPB::OnResultTap));
}

void AT_BaseTask_LHCTX_HGSPB::OnResultTap() {
    if (isOver) return;
    // Set before the result plays, so a second tap during the animations cannot settle the task
    // twice.
    isOver = true;
    ResultAction();
}

void AT_BaseTask_LHCTX_HGSPB::ResultAction() {
    if (::ElementContent* button = click_button.Get()) {
        engine::Node* node = button->GetNode();
        // Turns to kShakeAngle and then back to zero, each way taking kShakeSeconds. The result
        // below does not wait for it.
        engine::tween::LocalRotateTo(node, {0, 0, kShakeAngle}, kShakeSeconds)
            .SetTarget(this)
            .OnComplete(engine::Guard(this, [this] {
                if (::ElementContent* b = click_button.Get())
                    engine::tween::LocalRotateTo(b->GetNode(), {0, 0, 0}, kShakeSeconds)
                        .SetTarget(this);
            }));
    }
    // A draw equal to kLosingDraws already wins.
    if (randomValue < kLosingDraws)
        Lose();
    else
        Win();
}

void AT_BaseTask_LHCTX_HGSPB::Lose() {
    // The failure comes first, so it counts even when there is no content to float away.
    TaskManualFail();
    engine::Node* away = content.Get();
    if (!away) return;
    engine::tween::MoveY(away, kFloatAwayY, kFloatAwaySeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this] {
            if (engine::Node* n = content.Get()) PXUtils::Hide(n);
        }));
}

void AT_BaseTask_LHCTX_HGSPB::Win() {
    AT_CollectElement* souvenir = finishElement.Get();
    // Without a souvenir there is no rise to wait for, so the task completes at once.
    if (!souvenir) {
        CompleteTask({0, 0, 0});
        return;
    }
    engine::Node* node = souvenir->GetNode();
    // Placed before Show, so the souvenir appears at the start of its rise.
    node->SetLocalPosition({kRiseStartX, kRiseStartY, 0});
    souvenir->Show();
    engine::tween::LocalMoveY(node, kRiseEndY, kRiseSeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this] {
            // The risen souvenir is hidden before CompleteTask takes over.
            if (AT_CollectElement* s = finishElement.Get()) s->Hide();
            CompleteTask({0, 0, 0});
        }));
}

QV_COMPONENT(AT_BaseTask_LHCTX_HGSPB);
