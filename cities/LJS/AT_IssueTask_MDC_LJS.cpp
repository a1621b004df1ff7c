/*
 * Sets up a panel game task through its base's members.
 */
#include "cities/LJS/AT_IssueTask_MDC_LJS.h"

#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_MDC_LJS::Describe(engine::Fields<AT_IssueTask_MDC_LJS>& f) {
    using T = AT_IssueTask_MDC_LJS;
    f.Base<AT_PanelGameTask>();
    // The quoted names are the field keys; both fill members that are named differently in the
    // base.
    f.Field("tC_Game0_GJT_LJS", &T::gamePanel);
    f.Field("isTrrggerTask", &T::isTriggerTask);
}

AT_IssueTask_MDC_LJS::AT_IssueTask_MDC_LJS() {
    refusedSouvenir = RefusedSouvenir::Holds;
}

QV_COMPONENT(AT_IssueTask_MDC_LJS);
