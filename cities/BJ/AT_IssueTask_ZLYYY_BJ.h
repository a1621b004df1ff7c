#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PanelGameTask.h"

// The stadium race's giver (slot 12): the request presents the race panel's
// bubbles (gameID 1, opened by the ticket machine).
class AT_IssueTask_ZLYYY_BJ : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZLYYY_BJ>& f);

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
