#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game0_GJT_LJS;

// The viewing platform's giver (it stands in the plates' panel): the request
// shows without a count, and the accepted tap starts the plates. From the
// success until the souvenir is taken the panel cannot be closed, since the
// souvenir waits in the giver's reward bubble over it.
class AT_IssueTask_MDC_LJS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MDC_LJS>& f);

    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;
    void TaskTimeOut() override;
    std::string GetChatStr() override { return {}; }

    engine::Handle<TC_Game0_GJT_LJS> tC_Game0_GJT_LJS;
    bool isTrrggerTask = false;  // from the trigger until completion or time-out

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
