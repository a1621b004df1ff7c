/*
 * Hides the item pictures when the task starts and shows one each time an item is counted.
 */
#include "cities/HRB/AT_Task7_XRM_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Task7_XRM_HRB::Describe(engine::Fields<AT_Task7_XRM_HRB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("obj_body", &AT_Task7_XRM_HRB::obj_body);
}

void AT_Task7_XRM_HRB::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(obj_body, false);
}

void AT_Task7_XRM_HRB::ClickAchieveItem(int clickItemIndex) {
    // The base decides whether a tap counts. Comparing nowCount around the call, say 2 before and
    // 3 after, keeps an uncounted tap from showing a picture.
    const int before = nowCount;
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    if (nowCount > before) hrbsteps::SetShown(obj_body, clickItemIndex, true);
}

QV_COMPONENT(AT_Task7_XRM_HRB);
