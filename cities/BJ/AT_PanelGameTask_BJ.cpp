/*
 * Ties the base task's steps to a panel game: each override runs AT_IssueTask first, then arms,
 * locks, unlocks or stops the game.
 */
#include "cities/BJ/AT_PanelGameTask_BJ.h"

#include "engine/core/Log.h"
#include "level/minigames/BaseGamePanel.h"

void AT_PanelGameTask_BJ::Describe(engine::Fields<AT_PanelGameTask_BJ>& f) {
    f.Base<AT_IssueTask>();
}

void AT_PanelGameTask_BJ::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    // No items: the base's item set-up finds nothing to bind.
    AT_IssueTask::ClickTriggerEle();
    if (wasTriggered || !isTaskTrigger) return;
    // Set before OnArmed, so IsGameLive can already hold when the game starts.
    isTriggerTask = true;
    OnArmed();
}

void AT_PanelGameTask_BJ::CompleteTask(engine::Vec3 position) {
    // Asked before the base call, after which a fresh completion looks like an ignored one.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (wasOver) return;
    if (BaseGamePanel* panel = GamePanel()) panel->SetCloseLocked(true);
}

void AT_PanelGameTask_BJ::TaskGot() {
    AT_IssueTask::TaskGot();
    if (BaseGamePanel* panel = GamePanel()) panel->SetCloseLocked(false);
}

void AT_PanelGameTask_BJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    OnPanelTimeOut();
}

void AT_PanelGameTask_BJ::Skip() {
    CompleteTask({0, 0, 0});
    isTriggerTask = false;
}
