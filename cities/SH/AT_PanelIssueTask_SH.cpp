/*
 * Ties a giver's chat hooks to its game panel. Opening goes by `gameID_`, while the `gamePanel`
 * handle serves only to pass on the time-out, so both have to name the same panel.
 */
#include "cities/SH/AT_PanelIssueTask_SH.h"

#include "cities/SH/SHSteps.h"
#include "level/minigames/BaseGamePanel.h"

void AT_PanelIssueTask_SH::Describe(engine::Fields<AT_PanelIssueTask_SH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("gamePanel", &AT_PanelIssueTask_SH::gamePanel);
}

void AT_PanelIssueTask_SH::OpenPanel() {
    // An ended task's game is over: the giver only replays its line.
    if (IsTaskOver()) return;
    shsteps::OpenPanel(gameID_);
}

void AT_PanelIssueTask_SH::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    OpenPanel();
}

void AT_PanelIssueTask_SH::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    OpenPanel();
}

void AT_PanelIssueTask_SH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // The panel decides what a time-out means for it; the dial and keypad panels close only if
    // they are open.
    if (BaseGamePanel* panel = gamePanel.Get()) panel->OnTaskTimeOut();
}
