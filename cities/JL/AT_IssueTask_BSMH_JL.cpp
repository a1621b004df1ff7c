/*
 * Shows a fence section by section as items are counted, or all at once on load when the
 * achievement is already complete.
 */
#include "cities/JL/AT_IssueTask_BSMH_JL.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_BSMH_JL::Describe(engine::Fields<AT_IssueTask_BSMH_JL>& f) {
    using T = AT_IssueTask_BSMH_JL;
    f.Base<AT_IssueTask>();
    f.Field("zhalan", &T::zhalan);
}

void AT_IssueTask_BSMH_JL::InitBSMH() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && level->BaseIDGetAchieveIsComplete(achievementID))
        nodesteps::SetShown(zhalan, true);
}

void AT_IssueTask_BSMH_JL::OnItemCounted(AT_TaskItem& item, int clickItemIndex) {
    AT_IssueTask::OnItemCounted(item, clickItemIndex);
    // findTimes is used before it is raised, so the first item shows section 0 and the second
    // section 1.
    nodesteps::SetShown(zhalan, findTimes, true);
    ++findTimes;
}

QV_COMPONENT(AT_IssueTask_BSMH_JL);
