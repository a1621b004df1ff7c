/*
 * Shows one more egg per successful find. InitTask hides the eggs, and ClickAchieveItem lets the
 * base handle the tap, then compares nowCount to learn whether it counted.
 */
#include "cities/LN/AT_IssueTask_YW_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_IssueTask_YW_LN::Describe(engine::Fields<AT_IssueTask_YW_LN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("egg", &AT_IssueTask_YW_LN::egg);
}

void AT_IssueTask_YW_LN::OnCreate() {
    AT_IssueTask::OnCreate();
    lnsteps::ExpectCount(*this, "egg", egg.size(), ATelements.size());
}

void AT_IssueTask_YW_LN::InitTask() {
    nodesteps::SetShown(egg, false);
    AT_IssueTask::InitTask();
}

void AT_IssueTask_YW_LN::ClickAchieveItem(int i) {
    const int before = nowCount;
    AT_IssueTask::ClickAchieveItem(i);
    if (nowCount == before) return;  // nothing was found
    // Here i is the tapped item and index the next egg: if item 4 is found first, egg 0 shows.
    nodesteps::SetShown(egg, index, true);
    index += 1;
}

QV_COMPONENT(AT_IssueTask_YW_LN);
