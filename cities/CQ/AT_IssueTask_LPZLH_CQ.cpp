/*
 * Takes the player from the giver's tap through a speech bubble to the keypad, and plays the
 * delivery after a win. ShowPaoPao and ClosePaopao animate the same node, so each first stops what
 * the other started. WinFunc only starts the scene: the task is completed from the pop-up's
 * callback, after the basket has arrived. isTriggerTask marks the time between the granted tap and
 * the end of the task.
 */
#include "cities/CQ/AT_IssueTask_LPZLH_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;

void AT_IssueTask_LPZLH_CQ::Describe(engine::Fields<AT_IssueTask_LPZLH_CQ>& f) {
    using T = AT_IssueTask_LPZLH_CQ;
    f.Base<AT_IssueTask>();
    f.Field("paopao", &T::paopao);
    f.Field("waimaiyuan", &T::waimaiyuan);
    f.Field("lanzi", &T::lanzi);
    f.Field("waimaiyuanb", &T::waimaiyuanb);
    f.Field("shiwu", &T::shiwu);
    f.Field("konglanzi", &T::konglanzi);
    f.Field("end", &T::end);
    f.Field("xians", &T::xians);
    f.Field("clickTimes", &T::clickTimes);
    f.Method("ClickOpenPanel", &T::ClickOpenPanel);
}

void AT_IssueTask_LPZLH_CQ::OnTriggerGranted() {
    isTriggerTask = true;
    ShowPaoPao();
}

void AT_IssueTask_LPZLH_CQ::ClickTriggerEle() {
    // Returning before the count keeps a tap during the chat animation from using up the one
    // bubble replay. The tap that starts the task is not counted either, as isTaskTrigger is still
    // false then; the next finds 0, the one after it 1.
    if (isChatAni) return;
    // The first tap after the start brings the bubble back instead of the
    // request, while a game is still to be played.
    if (isTaskTrigger && clickTimes++ == 0 && isTriggerTask) {
        ShowPaoPao();
        return;
    }
    AT_IssueTask::ClickTriggerEle();
}

void AT_IssueTask_LPZLH_CQ::ShowPaoPao() {
    engine::Node* bubble = paopao.Get();
    if (!bubble) {
        engine::Log::Error("AT_IssueTask_LPZLH_CQ: 没有设置气泡");
        return;
    }
    tw::KillTweens(bubble);
    tw::ScaleTo(bubble, engine::Vec3{1, 1, 0}, 0.3f);
    tw::LocalMoveY(bubble, 0, 0.3f);
}

void AT_IssueTask_LPZLH_CQ::ClosePaopao() {
    engine::Node* bubble = paopao.Get();
    if (!bubble) return;
    // The click actions are removed for good: ShowPaoPao grows the bubble again but does not bind
    // them anew.
    for (auto* content : bubble->GetComponentsInChildren<::ElementContent>(true))
        content->RmL_AllAction();
    tw::KillTweens(bubble);
    tw::ScaleTo(bubble, 0, 0.3f);
    tw::LocalMoveY(bubble, 0, 0.3f);
}

void AT_IssueTask_LPZLH_CQ::ClickOpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_LPZLH_CQ::WinFunc() {
    if (engine::SpriteRenderer* man = waimaiyuan.Get()) man->sprite = waimaiyuanb;
    // Kept as one callback because it has two callers: the end of the basket's move, and the
    // branch without a basket or an end point.
    auto arrived = engine::Guard(this, [this] {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({0, 0, 0});
                                if (engine::SpriteRenderer* basket = lanzi.Get())
                                    basket->sprite = konglanzi;
                            }));
    });
    engine::SpriteRenderer* basket = lanzi.Get();
    engine::Node* to = end.Get();
    if (basket && to) {
        basket->sprite = shiwu;
        // With SetSpeedBased the 0.2 is a speed and not a duration, so a way of 1 unit takes 5 s.
        tw::MoveTo(basket->GetNode(), to->Position(), kBasketSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete(arrived);
    } else {
        engine::Log::Error("AT_IssueTask_LPZLH_CQ: 没有设置篮子或终点");
        // There is no move to wait for, so the arrival runs at once and the task can still be
        // completed.
        arrived();
    }
    // Line i shows i * 0.05 s after the call, so the twentieth (i = 19) appears at 0.95 s,
    // whatever the basket's progress. Each callback holds its own copy of the handle, since it
    // runs after the loop has ended.
    for (size_t i = 0; i < xians.size(); ++i) {
        engine::Handle<engine::Node> line = xians[i];
        PXUtils::TimeTween(static_cast<float>(i) * kLineGap, {}, [line] {
            nodesteps::SetShown(line, true);
        }).SetTarget(this);
    }
}

void AT_IssueTask_LPZLH_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    // Keeps ClickTriggerEle from bringing the bubble back once the task is over.
    isTriggerTask = false;
}

void AT_IssueTask_LPZLH_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    isTriggerTask = false;
}

QV_COMPONENT(AT_IssueTask_LPZLH_CQ);
