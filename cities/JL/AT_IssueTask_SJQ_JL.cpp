/*
 * Passes a tap on the giver's trigger to the level's panel opener only while isTriggerTask is up;
 * the grant raises that flag and the cups panel lowers it when it ends in a win or a give-up.
 */
#include "cities/JL/AT_IssueTask_SJQ_JL.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_SJQ_JL::Describe(engine::Fields<AT_IssueTask_SJQ_JL>& f) {
    using T = AT_IssueTask_SJQ_JL;
    f.Base<AT_IssueTask>();
    f.Field("game0_SJQ_JL", &T::game0_SJQ_JL);
    f.Method("ClickTrigger", &T::ClickTrigger);
}

void AT_IssueTask_SJQ_JL::ClickTrigger() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level || !isTriggerTask || level->BaseIDGetAchieveIsComplete(kSlot)) return;
    level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_SJQ_JL);
