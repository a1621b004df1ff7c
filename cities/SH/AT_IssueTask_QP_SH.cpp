/*
 * Hides all persons once the base has set the task up, then shows the one whose index matches the
 * tapped item, after the base has handled the tap.
 */
#include "cities/SH/AT_IssueTask_QP_SH.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_IssueTask_QP_SH::Describe(engine::Fields<AT_IssueTask_QP_SH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("persons", &AT_IssueTask_QP_SH::persons);
}

void AT_IssueTask_QP_SH::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(persons, false);
}

void AT_IssueTask_QP_SH::ClickAchieveItem(int i) {
    AT_IssueTask::ClickAchieveItem(i);
    nodesteps::SetShown(persons, i, true);
}

QV_COMPONENT(AT_IssueTask_QP_SH);
