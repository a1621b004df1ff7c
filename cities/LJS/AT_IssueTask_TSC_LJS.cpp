/*
 * Drives a chest and a scroll by switching scene nodes on and off. The tap areas start hidden and
 * come out when the request is accepted; the scroll's tap reveals its unrolled nodes, the chest's
 * tap opens the lock panel, and OpenBaoXiang shows the open chest and completes the task. On later
 * visits the level handler sets the open chest directly.
 */
#include "cities/LJS/AT_IssueTask_TSC_LJS.h"

#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_TSC_LJS::Describe(engine::Fields<AT_IssueTask_TSC_LJS>& f) {
    using T = AT_IssueTask_TSC_LJS;
    f.Base<AT_IssueTask>();
    f.Field("elementContent_baoxiang", &T::elementContent_baoxiang);
    f.Field("elementContent_mima", &T::elementContent_mima);
    f.Field("baoxiang", &T::baoxiang);
    f.Field("tiaofu", &T::tiaofu);
    f.Field("tC_Game2_TSC_LJS", &T::tC_Game2_TSC_LJS);
}

using engine::Log;

void AT_IssueTask_TSC_LJS::OnCreate() {
    AT_IssueTask::OnCreate();
    // Both areas stay hidden until ClickTriggerEle sees the request accepted.
    ShowTap(elementContent_baoxiang, false);
    ShowTap(elementContent_mima, false);
    if (::ElementContent* scroll = elementContent_mima.Get())
        scroll->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TSC_LJS::ClickHengFu));
    else
        Log::Error("AT_IssueTask_TSC_LJS: 没有设置条幅点击区域");
    // Without a panel there is nothing to connect, so the chest's tap is left without this action
    // and the error is logged.
    if (BaseGamePanel* lock = tC_Game2_TSC_LJS.Get())
        ljsswap::OpenPanelOnTap(elementContent_baoxiang.Get(), *lock, "宝箱点击区域");
    else
        Log::Error("AT_IssueTask_TSC_LJS: 没有设置密码锁面板");
}

void AT_IssueTask_TSC_LJS::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* l = LevelSceneMananger::Instance();
        if (!l || !l->BaseIDGetAchieveIsComplete(kSlot)) return;
        // Only the closed and the open chest are swapped; entry 2, the item inside, is not brought
        // back for a finished slot.
        ljsswap::SetShown(baoxiang, 0, false);
        ljsswap::SetShown(baoxiang, 1, true);
    }));
}

void AT_IssueTask_TSC_LJS::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Passes only for the call in which the base turns isTaskTrigger from false to true. Without
    // the comparison, a later tap on the giver would bring back the scroll's tap area after
    // ClickHengFu had hidden it.
    if (wasTriggered || !isTaskTrigger) return;
    ShowTap(elementContent_baoxiang, true);
    ShowTap(elementContent_mima, true);
}

void AT_IssueTask_TSC_LJS::ClickHengFu() {
    // The scroll unrolls once, so its tap area goes away with the first tap.
    ShowTap(elementContent_mima, false);
    ljsswap::SetShown(tiaofu, 0, false);
    ljsswap::SetShown(tiaofu, 1, true);
    ljsswap::SetShown(tiaofu, 2, true);
}

void AT_IssueTask_TSC_LJS::OpenBaoXiang() {
    // A win that arrives after a time-out opens nothing: the chest would
    // otherwise stand open around an item nobody can take.
    if (IsTaskOver()) {
        Log::Info("AT_IssueTask_TSC_LJS: 任务已结束，宝箱不再打开");
        return;
    }
    // The chest's tap area goes first, so an opened chest cannot bring up the lock again.
    ShowTap(elementContent_baoxiang, false);
    ljsswap::SetShown(baoxiang, 0, false);
    ljsswap::SetShown(baoxiang, 1, true);
    ljsswap::SetShown(baoxiang, 2, true);
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_TSC_LJS::TaskGot() {
    AT_IssueTask::TaskGot();
    // A full bar keeps the souvenir waiting, and the item with it.
    if (isTaskGet) ljsswap::SetShown(baoxiang, 2, false);
}

void AT_IssueTask_TSC_LJS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // The lock panel may be open when time runs out, so it is told as well; hiding the chest's tap
    // area then keeps it from being opened again that way.
    if (BaseGamePanel* panel = tC_Game2_TSC_LJS.Get()) panel->OnTaskTimeOut();
    ShowTap(elementContent_baoxiang, false);
}

void AT_IssueTask_TSC_LJS::ShowTap(const engine::Handle<::ElementContent>& tap, bool shown) {
    if (::ElementContent* e = tap.Get()) e->GetNode()->SetActive(shown);
}

QV_COMPONENT(AT_IssueTask_TSC_LJS);
