#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// A Shanghai giver whose game is a panel: the first grant opens the panel
// once the giver's bubble has run its course; every later tap opens it at
// once and replays the bubble. The slot's time-out closes the panel.
class AT_PanelIssueTask_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_PanelIssueTask_SH>& f);

    void TaskTimeOut() override;
    int GameID() const { return gameID_; }

    // The panel of the game (closed by the time-out).
    engine::Handle<BaseGamePanel> gamePanel;

protected:
    explicit AT_PanelIssueTask_SH(int gameID) : gameID_(gameID) {}

    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    void OpenPanel();

    int gameID_;
};
