/*
 * Wraps the giver task's steps so that a mini-game panel follows them: each override runs the
 * AT_IssueTask step first, then compares the flags to see what that step really did. An accepted
 * tap arms the panel, a completion locks its close and TaskGot releases it.
 */
#include "level/tasks/AT_PanelGameTask.h"

#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

void AT_PanelGameTask::Describe(engine::Fields<AT_PanelGameTask>& f) {
    f.Base<AT_IssueTask>();
}

BaseGamePanel* AT_PanelGameTask::GamePanel() const {
    return gamePanel.Get();
}

void AT_PanelGameTask::ClickTriggerEle() {
    // Read before the base call, because isTaskTrigger is true afterwards both for a fresh start
    // and for a replay.
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (wasTriggered || !isTaskTrigger) return;  // a replay, or refused
    isTriggerTask = true;
    OnArmed();
}

void AT_PanelGameTask::OnArmed() {
    if (BaseGamePanel* panel = GamePanel())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error(TypeName() + ": 没有设置游戏面板");
}

void AT_PanelGameTask::CompleteTask(engine::Vec3 position) {
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (wasOver) return;
    isTriggerTask = false;
    LockPanel(true);
}

void AT_PanelGameTask::TaskGot() {
    AT_IssueTask::TaskGot();
    // isTaskGet still false here means the souvenir was refused; Holds then keeps the lock for
    // another try.
    if (!isTaskGet && refusedSouvenir == RefusedSouvenir::Holds) return;
    LockPanel(false);
}

void AT_PanelGameTask::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    isTriggerTask = false;
    if (BaseGamePanel* panel = GamePanel()) panel->OnTaskTimeOut();
}

void AT_PanelGameTask::Skip() {
    CompleteTask({0, 0, 0});
    isTriggerTask = false;
}

void AT_PanelGameTask::LockPanel(bool locked) {
    BaseGamePanel* panel = GamePanel();
    if (!panel) return;
    panel->SetCloseLocked(locked);
    if (hidesCloseWhileLocked) nodesteps::SetShown(panel->obj_Close, !locked);
}
