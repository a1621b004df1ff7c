#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PanelGameTask.h"

// The viewing platform's giver (it stands in the plates' panel): the request
// shows without a count, and the accepted tap starts the plates. From the
// success until the souvenir is taken the panel cannot be closed, since the
// souvenir waits in the giver's reward bubble over it (a souvenir the bar
// refuses keeps it shut).
class AT_IssueTask_MDC_LJS : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MDC_LJS>& f);

    AT_IssueTask_MDC_LJS();

    std::string GetChatStr() override { return {}; }

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
