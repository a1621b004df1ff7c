/*
 * Runs a panel game during which two figures exchange their usual lines for hints. The giving
 * loads the hints into chatInfo, and InitATItem hands them out and marks the first figure by
 * colour. Completion, manual failure and timeout each run a base version first and then
 * InitStartChat, which puts back the lines configured in startChatInfo.
 */
#include "cities/AH/AT_IssueTask_YKSPZ_AH.h"

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_TaskItem_LSG_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"

void AT_IssueTask_YKSPZ_AH::Describe(engine::Fields<AT_IssueTask_YKSPZ_AH>& f) {
    using T = AT_IssueTask_YKSPZ_AH;
    f.Base<AT_PanelGameTask>();
    f.Field("trigger", &T::trigger);
    f.Field("peoples", &T::peoples);
    f.Field("panel", &T::gamePanel);
    f.Field("startChatInfo", &T::startChatInfo);
}

AT_IssueTask_YKSPZ_AH::AT_IssueTask_YKSPZ_AH() {
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_YKSPZ_AH::OnCreate() {
    AT_PanelGameTask::OnCreate();
    ahsteps::BindOpener(trigger.Get(), kGameID);
}

void AT_IssueTask_YKSPZ_AH::OnTriggerGranted() {
    ahsteps::LoadLines(chatInfo, kFirstText);
}

void AT_IssueTask_YKSPZ_AH::InitATItem() {
    // Stops at two because chatInfo holds two lines.
    for (int i = 0; i < static_cast<int>(peoples.size()) && i < 2; ++i) {
        AT_TaskItem_LSG_AH* p = peoples[static_cast<size_t>(i)].Get();
        if (!p) continue;
        TakeItem(i);
        p->ClickChangeChatColor(1);
        p->Init_Chat(true, chatInfo[static_cast<size_t>(i)]);
    }
    // The loop set both figures to colour 1; the second goes back to 0, so the pair ends as 1 and
    // 0.
    if (AT_TaskItem_LSG_AH* second = nodesteps::At(peoples, 1)) second->ClickChangeChatColor(0);
}

void AT_IssueTask_YKSPZ_AH::InitStartChat() {
    for (int i = 0; i < static_cast<int>(peoples.size()); ++i)
        if (AT_TaskItem_LSG_AH* p = peoples[static_cast<size_t>(i)].Get()) {
            p->ClickChangeChatColor(0);
            // This loop covers all the figures, not just the first two. One past the end of
            // startChatInfo gets an empty line: with two lines stored, that starts at index 2.
            p->Init_Chat(true, i < static_cast<int>(startChatInfo.size())
                                   ? startChatInfo[static_cast<size_t>(i)]
                                   : std::string());
        }
}

void AT_IssueTask_YKSPZ_AH::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_PanelGameTask::CompleteTask(position);
    InitStartChat();
}

void AT_IssueTask_YKSPZ_AH::TaskManualFail() {
    if (IsTaskOver()) return;
    AT_TaskBase::TaskManualFail();
    InitStartChat();
    // Cleared by this class on manual failure only; completion and timeout leave the flag to the
    // base class.
    isTriggerTask = false;
}

void AT_IssueTask_YKSPZ_AH::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    InitStartChat();
}

QV_COMPONENT(AT_IssueTask_YKSPZ_AH);
