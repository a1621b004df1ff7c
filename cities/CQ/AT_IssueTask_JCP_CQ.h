#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The crosstalk stage: the giver's request, once shown, opens the dialogue
// panel (gameID 6); every later giver tap opens it again and replays the
// request. The flag stays set for the visit.
class AT_IssueTask_JCP_CQ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JCP_CQ>& f);

    static constexpr int kGameID = 6;

    engine::Handle<BaseGamePanel> game6_JCP_CQ;  // the panel, as the layout names it
    bool isTriggerTask = false;

protected:
    void OnTriggerGranted() override { isTriggerTask = true; }
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    static void OpenPanel();
};
