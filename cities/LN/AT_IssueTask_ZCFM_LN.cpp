/*
 * Sends a tap on the task's item to a game panel, and passes the closing of an unfinished task on
 * to that panel.
 */
#include "cities/LN/AT_IssueTask_ZCFM_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_ZCFM_LN::Describe(engine::Fields<AT_IssueTask_ZCFM_LN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("tC_Game5_ZCFM_LN", &AT_IssueTask_ZCFM_LN::tC_Game5_ZCFM_LN);
}

void AT_IssueTask_ZCFM_LN::ClickAchieveItem(int /*index*/) {
    lnsteps::OpenPanel(kGameID);
}

void AT_IssueTask_ZCFM_LN::CloseTask() {
    // Read before the base call, which may change the answer; a task already over sends the panel
    // no time-out.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CloseTask();
    if (wasOver) return;
    if (BaseGamePanel* panel = tC_Game5_ZCFM_LN.Get()) panel->OnTaskTimeOut();
}

QV_COMPONENT(AT_IssueTask_ZCFM_LN);
