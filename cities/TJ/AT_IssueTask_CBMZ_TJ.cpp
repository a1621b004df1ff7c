/*
 * Reveals scene nodes one by one as items are found, or all at once when the slot is already
 * finished.
 */
#include "cities/TJ/AT_IssueTask_CBMZ_TJ.h"

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_IssueTask_CBMZ_TJ::Describe(engine::Fields<AT_IssueTask_CBMZ_TJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("mazhao", &AT_IssueTask_CBMZ_TJ::mazhao);
}

void AT_IssueTask_CBMZ_TJ::InitCBMZ() {
    if (tjsteps::SlotFinished(achievementID)) nodesteps::SetShown(mazhao, true);
}

void AT_IssueTask_CBMZ_TJ::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    // Goes by the count of finds, not by clickItemIndex: the first find shows entry 0 whichever
    // item it was.
    nodesteps::SetShown(mazhao, clickTimes, true);
    ++clickTimes;
}

QV_COMPONENT(AT_IssueTask_CBMZ_TJ);
