#include "cities/TW/AT_Task9_SGEH_TW.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Task9_SGEH_TW::Describe(engine::Fields<AT_Task9_SGEH_TW>& f) {
    f.Base<AT_IssueTask>();
    f.Field("erhuan", &AT_Task9_SGEH_TW::erhuan);
}

void AT_Task9_SGEH_TW::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(erhuan, false);
}

void AT_Task9_SGEH_TW::ClickAchieveItem(int i) {
    AT_IssueTask::ClickAchieveItem(i);
    nodesteps::SetShown(erhuan, i, true);
}

QV_COMPONENT(AT_Task9_SGEH_TW);
