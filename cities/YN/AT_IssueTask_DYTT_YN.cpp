/*
 * Shows pots one by one as finds come in, or all at once when the level reports the slot finished.
 */
#include "cities/YN/AT_IssueTask_DYTT_YN.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_DYTT_YN::Describe(engine::Fields<AT_IssueTask_DYTT_YN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("shaguo", &AT_IssueTask_DYTT_YN::shaguo);
}

void AT_IssueTask_DYTT_YN::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    // Starts from -1, so the first find gives index 0 and the third index 2.
    ++nowNum;
    nodesteps::SetShown(shaguo, nowNum, true);
}

void AT_IssueTask_DYTT_YN::InitDYTT() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || !level->BaseIDGetAchieveIsComplete(achievementID)) return;
    nodesteps::SetShown(shaguo, true);
}

QV_COMPONENT(AT_IssueTask_DYTT_YN);
