/*
 * Routes giver taps either to the request bubble or straight to the panel. The bubble's end calls
 * EnterGame, which sets _isCanClick, and from then on a tap on a live task goes directly to the
 * panel.
 */
#include "cities/Macao/MacaoPanelGiverTask.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void MacaoPanelGiverTask::Describe(engine::Fields<MacaoPanelGiverTask>& f) {
    f.Base<AT_IssueTask>();
    f.Method("EnterGame", &MacaoPanelGiverTask::EnterGame);
}

void MacaoPanelGiverTask::OnCreate() {
    AT_IssueTask::OnCreate();
    _isCanClick = false;
}

void MacaoPanelGiverTask::ClickTriggerEle() {
    if (_isCanClick && IsTaskLive()) EnterGame();
    // With a bubble animating or the task already triggered, the base is not called, so the
    // request does not start over.
    if (isChatAni || isTaskTrigger) return;
    AT_IssueTask::ClickTriggerEle();
}

void MacaoPanelGiverTask::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    if (IsTaskLive()) EnterGame();
}

void MacaoPanelGiverTask::EnterGame() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(GameID());
    _isCanClick = true;
}
