/*
 * Ties a minigame panel to the task: the giver's tap opens it, and the task's closing reports a
 * time-out to it.
 */
#include "cities/LN/AT_IssueTask_JCB_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_JCB_LN::Describe(engine::Fields<AT_IssueTask_JCB_LN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("tC_Game3_JCB_LN", &AT_IssueTask_JCB_LN::tC_Game3_JCB_LN);
}

void AT_IssueTask_JCB_LN::ClickTriggerEle() {
    // Read before the base call, which may itself change isChatAni.
    const bool busy = isChatAni;
    AT_IssueTask::ClickTriggerEle();
    if (!busy && isTaskTrigger) lnsteps::OpenPanelLater(*this, kGameID);
}

void AT_IssueTask_JCB_LN::CloseTask() {
    // Read before closing; a task already over sends no time-out.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CloseTask();
    if (wasOver) return;
    if (BaseGamePanel* panel = tC_Game3_JCB_LN.Get()) panel->OnTaskTimeOut();
}

QV_COMPONENT(AT_IssueTask_JCB_LN);
