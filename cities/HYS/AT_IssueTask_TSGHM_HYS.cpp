/*
 * Turns a tap on any of the task's items into opening game panel 1; the outcome is not decided
 * here.
 */
#include "cities/HYS/AT_IssueTask_TSGHM_HYS.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_TSGHM_HYS::Describe(engine::Fields<AT_IssueTask_TSGHM_HYS>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_TSGHM_HYS::ClickAchieveItem(int clickItemIndex) {
    (void)clickItemIndex;
    // A finished task no longer opens the panel.
    if (IsTaskOver()) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_TSGHM_HYS);
