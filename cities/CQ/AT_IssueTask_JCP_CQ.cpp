/*
 * Ties the giver's chat to the game panel: the level manager is asked to open it after the first
 * request and before a replay.
 */
#include "cities/CQ/AT_IssueTask_JCP_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_JCP_CQ::Describe(engine::Fields<AT_IssueTask_JCP_CQ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("game6_JCP_CQ", &AT_IssueTask_JCP_CQ::game6_JCP_CQ);
}

void AT_IssueTask_JCP_CQ::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_JCP_CQ::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    OpenPanel();
}

void AT_IssueTask_JCP_CQ::BeforeReplayChat(ATTriggerChatModel& /*bubble*/) {
    // The flag is set when the request is granted; a replay before that leaves the panel shut.
    if (isTriggerTask) OpenPanel();
}

QV_COMPONENT(AT_IssueTask_JCP_CQ);
