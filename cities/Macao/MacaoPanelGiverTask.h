#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

class ATTriggerChatModel;

// A Macao giver whose game opens in a panel (the piano, the number and the
// family tree): the panel opens when the giver's request bubble has run its
// course; once opened, each giver tap reopens it while the task runs, and
// the request is not shown again.
class MacaoPanelGiverTask : public AT_IssueTask {
public:
    static void Describe(engine::Fields<MacaoPanelGiverTask>& f);

    void OnCreate() override;
    void ClickTriggerEle() override;
    // Opens the task's panel; later giver taps reopen it.
    void EnterGame();

    bool _isCanClick = false;  // the panel has been opened once

protected:
    virtual int GameID() const = 0;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
};
