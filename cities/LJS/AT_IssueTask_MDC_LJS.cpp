#include "cities/LJS/AT_IssueTask_MDC_LJS.h"

#include "cities/LJS/TC_Game0_GJT_LJS.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MDC_LJS::Describe(engine::Fields<AT_IssueTask_MDC_LJS>& f) {
    using T = AT_IssueTask_MDC_LJS;
    f.Base<AT_IssueTask>();
    f.Field("tC_Game0_GJT_LJS", &T::tC_Game0_GJT_LJS);
    f.Field("isTrrggerTask", &T::isTrrggerTask);
}

void AT_IssueTask_MDC_LJS::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (wasTriggered || !isTaskTrigger) return;  // a replay, or refused
    if (TC_Game0_GJT_LJS* panel = tC_Game0_GJT_LJS.Get()) panel->StartGame();
    isTrrggerTask = true;
}

void AT_IssueTask_MDC_LJS::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    if (TC_Game0_GJT_LJS* panel = tC_Game0_GJT_LJS.Get()) panel->SetCloseLocked(true);
    isTrrggerTask = false;
}

void AT_IssueTask_MDC_LJS::TaskGot() {
    AT_IssueTask::TaskGot();
    if (!isTaskGet) return;  // not taken: the souvenir still waits over the panel
    if (TC_Game0_GJT_LJS* panel = tC_Game0_GJT_LJS.Get()) panel->SetCloseLocked(false);
}

void AT_IssueTask_MDC_LJS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    isTrrggerTask = false;
    if (TC_Game0_GJT_LJS* panel = tC_Game0_GJT_LJS.Get()) panel->StopGame();
}

QV_COMPONENT(AT_IssueTask_MDC_LJS);
