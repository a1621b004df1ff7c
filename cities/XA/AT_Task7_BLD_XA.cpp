/*
 * Sets the opening view of a find task: after the base set-up, one node is hidden and the other
 * shown, whatever the scene had.
 */
#include "cities/XA/AT_Task7_BLD_XA.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Task7_BLD_XA::Describe(engine::Fields<AT_Task7_BLD_XA>& f) {
    using T = AT_Task7_BLD_XA;
    f.Base<AT_IssueTask>();
    f.Field("sanshengmu", &T::sanshengmu);
    f.Field("shan", &T::shan);
}

void AT_Task7_BLD_XA::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(sanshengmu, false);
    nodesteps::SetShown(shan, true);
}

QV_COMPONENT(AT_Task7_BLD_XA);
