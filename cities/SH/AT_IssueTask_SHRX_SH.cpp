/*
 * Sets the line length of the request bubble before it is shown and leaves everything else to
 * AT_PanelIssueTask_SH.
 */
#include "cities/SH/AT_IssueTask_SHRX_SH.h"

#include "engine/content/ComponentTypes.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_SHRX_SH::Describe(engine::Fields<AT_IssueTask_SHRX_SH>& f) {
    f.Base<AT_PanelIssueTask_SH>();
}

void AT_IssueTask_SHRX_SH::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.oneLineMaxStrCount = kBubbleLine;
}

QV_COMPONENT(AT_IssueTask_SHRX_SH);
