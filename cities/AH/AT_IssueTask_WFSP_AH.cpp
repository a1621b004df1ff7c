/*
 * Decides at load which of two figures stands at the spot, the quiz giver or one who only talks,
 * and opens the quiz panel after the giver's bubble.
 */
#include "cities/AH/AT_IssueTask_WFSP_AH.h"

#include "cities/AH/AHSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_WFSP_AH::Describe(engine::Fields<AT_IssueTask_WFSP_AH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("people", &AT_IssueTask_WFSP_AH::people);
    f.Field("chatInfo", &AT_IssueTask_WFSP_AH::chatInfo);
}

void AT_IssueTask_WFSP_AH::InitWFSP() {
    bool unlocked = true;
    // One unfinished slot keeps the giver hidden. The slots are read only in this call, so
    // finishing one later does not swap the figures by itself.
    for (int slot = 1; slot <= 4; ++slot) unlocked = unlocked && ahsteps::SlotFinished(slot);
    if (unlocked) {
        ShowTrigger();
        return;
    }
    nodesteps::SetShown(people, 0, false);
    nodesteps::SetShown(people, 1, true);
    chatInfo = nodesteps::TextOr(kTalkText, chatInfo);
    if (ChatElement* talker = nodesteps::At(people, 1)) talker->Init_Chat(true, chatInfo);
}

void AT_IssueTask_WFSP_AH::ShowTrigger() {
    nodesteps::SetShown(people, 1, false);
    nodesteps::SetShown(people, 0, true);
}

void AT_IssueTask_WFSP_AH::AfterTriggerChat(ATTriggerChatModel* bubble) {
    (void)bubble;
    // The task may have ended while the bubble was showing.
    if (IsTaskLive()) ahsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_WFSP_AH);
