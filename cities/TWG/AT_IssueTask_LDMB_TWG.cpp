#include "cities/TWG/AT_IssueTask_LDMB_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_LDMB_TWG::Describe(engine::Fields<AT_IssueTask_LDMB_TWG>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_LDMB_TWG::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.oneLineMaxStrCount = kLineLength;
}

// The bubble is the task's for the visit, but set again in case it was
// pooled back and handed out in between.
void AT_IssueTask_LDMB_TWG::BeforeReplayChat(ATTriggerChatModel& bubble) {
    bubble.oneLineMaxStrCount = kLineLength;
}

QV_COMPONENT(AT_IssueTask_LDMB_TWG);
