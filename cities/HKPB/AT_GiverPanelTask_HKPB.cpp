/*
 * Leaves a giver tap to the base task while a chat is running or the task is not yet accepted, and
 * otherwise opens the panel.
 */
#include "cities/HKPB/AT_GiverPanelTask_HKPB.h"

#include "cities/HKPB/HKPBSteps.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_GiverPanelTask_HKPB::Describe(engine::Fields<AT_GiverPanelTask_HKPB>& f) {
    f.Base<AT_IssueTask>();
}

void AT_GiverPanelTask_HKPB::ClickTriggerEle() {
    if (isChatAni || !isTaskTrigger) {
        AT_IssueTask::ClickTriggerEle();
        return;
    }
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
    isChatAni = false;
    hkpbsteps::OpenPanel(gameID_);
}
