/*
 * Runs a panel game whose start waits until two figures have told its rules. The giving loads the
 * rule texts, InitATItem puts them in place of the figures' own lines, and AfterTriggerChat starts
 * a chain of timers that ends by arming the panel. The own lines are kept in startChatInfo and
 * come back through InitStartChat when the task is completed or failed by hand.
 */
#include "cities/AH/AT_IssueTask_LSG_AH.h"

#include "cities/AH/AHSteps.h"
#include "cities/AH/AT_TaskItem_LSG_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_LSG_AH::Describe(engine::Fields<AT_IssueTask_LSG_AH>& f) {
    using T = AT_IssueTask_LSG_AH;
    f.Base<AT_PanelGameTask>();
    f.Field("trigger", &T::trigger);
    f.Field("peoples", &T::peoples);
    f.Field("panel", &T::gamePanel);
}

AT_IssueTask_LSG_AH::AT_IssueTask_LSG_AH() {
    hidesCloseWhileLocked = true;
}

void AT_IssueTask_LSG_AH::OnCreate() {
    AT_PanelGameTask::OnCreate();
    ahsteps::BindOpener(trigger.Get(), kGameID);
}

void AT_IssueTask_LSG_AH::OnTriggerGranted() {
    ahsteps::LoadLines(chatInfo, kFirstRuleText);
}

void AT_IssueTask_LSG_AH::InitATItem() {
    // Two is the size of both line arrays, so further entries in peoples are left alone.
    for (int i = 0; i < static_cast<int>(peoples.size()) && i < 2; ++i) {
        AT_TaskItem_LSG_AH* p = peoples[static_cast<size_t>(i)].Get();
        if (!p) continue;
        // Saved before the rule text takes over; InitStartChat restores the figure's line from
        // this copy.
        startChatInfo[static_cast<size_t>(i)] = p->chatStr;
        TakeItem(i);
        if (::ElementContent* c = p->ElementContent()) c->SetBoxState(true);
        p->ClickChangeChatColor(1);
        p->Init_Chat(true, chatInfo[static_cast<size_t>(i)]);
    }
}

void AT_IssueTask_LSG_AH::AfterTriggerChat(ATTriggerChatModel* bubble) {
    (void)bubble;
    // Counted from here, the first rule comes at 1 s, the second at 5 s and the start of the game
    // at 9 s.
    PXUtils::TimeTween(kFirstRuleDelay, {}, engine::Guard(this, [this] { ShowChat(); }))
        .SetTarget(this);
}

void AT_IssueTask_LSG_AH::Speak(int i) {
    if (AT_TaskItem_LSG_AH* p = nodesteps::At(peoples, i)) p->ClickChat();
}

void AT_IssueTask_LSG_AH::ShowChat() {
    // Each step of the chain asks this again, so a game that ended between two timers neither
    // speaks nor arms the panel.
    if (!IsGameLive()) return;
    Speak(0);
    PXUtils::TimeTween(kRuleGap, {},
                       engine::Guard(this,
                                     [this] {
                                         if (!IsGameLive()) return;
                                         Speak(1);
                                         PXUtils::TimeTween(
                                             kRuleGap, {},
                                             engine::Guard(this,
                                                           [this] {
                                                               if (!IsGameLive()) return;
                                                               // OnArmed is empty in this class, so this call is
                                                               // what gets the game going.
                                                               if (BaseGamePanel* p = GamePanel())
                                                                   p->OnTaskArmed(*this);
                                                           }))
                                             .SetTarget(this);
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_LSG_AH::InitStartChat() {
    for (int i = 0; i < static_cast<int>(peoples.size()) && i < 2; ++i)
        if (AT_TaskItem_LSG_AH* p = peoples[static_cast<size_t>(i)].Get()) {
            p->ClickChangeChatColor(0);
            p->Init_Chat(true, startChatInfo[static_cast<size_t>(i)]);
        }
}

void AT_IssueTask_LSG_AH::CompleteTask(engine::Vec3 position) {
    // A task already over returns here, so its ending is not run a second time.
    if (IsTaskOver()) return;
    AT_PanelGameTask::CompleteTask(position);
    InitStartChat();
    isTriggerTask = false;
}

void AT_IssueTask_LSG_AH::TaskManualFail() {
    if (IsTaskOver()) return;
    // Calls AT_TaskBase directly, so any TaskManualFail of AT_PanelGameTask is passed over.
    AT_TaskBase::TaskManualFail();
    InitStartChat();
    isTriggerTask = false;
}

QV_COMPONENT(AT_IssueTask_LSG_AH);
