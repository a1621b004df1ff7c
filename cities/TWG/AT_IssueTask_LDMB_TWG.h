#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain giver task whose request bubble holds only seven characters a line.
class AT_IssueTask_LDMB_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LDMB_TWG>& f);

    static constexpr int kLineLength = 7;

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
