/*
 * Adds only a task handle to the base panel, which reaches that task through the PanelTask
 * override.
 */
#include "cities/NX/TC_Game2_KZYHQ_NX.h"

#include "cities/NX/AT_IssueTask_KZYHQ_NX.h"
#include "engine/content/ComponentTypes.h"

void TC_Game2_KZYHQ_NX::Describe(engine::Fields<TC_Game2_KZYHQ_NX>& f) {
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_KZYHQ_NX", &TC_Game2_KZYHQ_NX::aT_IssueTask_KZYHQ_NX);
}

AT_TaskBase* TC_Game2_KZYHQ_NX::PanelTask() const {
    return aT_IssueTask_KZYHQ_NX.Get();
}

QV_COMPONENT(TC_Game2_KZYHQ_NX);
