/*
 * Starts with all pictures hidden and reveals one for each find that the base task counts.
 */
#include "cities/HRB/AT_Task2_ZKMB_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Task2_ZKMB_HRB::Describe(engine::Fields<AT_Task2_ZKMB_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("obj_Weiba", &AT_Task2_ZKMB_HRB::obj_Weiba);
}

void AT_Task2_ZKMB_HRB::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(obj_Weiba, false);
}

void AT_Task2_ZKMB_HRB::ClickAchieveItem(int clickItemIndex) {
    // The base call decides whether the tap counts, so the count is compared before and after it.
    // A rise from 1 to 2 shows obj_Weiba[1].
    const int before = nowCount;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    // Only a counted find fills in the next picture.
    if (nowCount > before) hrbsteps::SetShown(obj_Weiba, nowCount - 1, true);
}

QV_COMPONENT(AT_Task2_ZKMB_HRB);
