/*
 * Plays a timed quiz and then takes one tap as the verdict. TriggerTask loads the lines, and
 * InitATItem prepares the contestants and starts the dialog routine, which shows each riddle
 * through Ask and fetches each reply through Answer. The contestants' boxes stay off until the
 * riddles are done, so ClickAchieveItem gets no tap before then. CloseTask stops the routine
 * through routine_.
 */
#include "cities/SD/AT_IssueTask_SDQSP_SD.h"

#include "cities/SD/AT_TaskItem_SDQSP_SD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_SDQSP_SD::Describe(engine::Fields<AT_IssueTask_SDQSP_SD>& f) {
    using T = AT_IssueTask_SDQSP_SD;
    f.Base<AT_IssueTask>();
    f.Field("npc", &T::npc);
    f.Field("player1", &T::player1);
    f.Field("player2", &T::player2);
    f.Field("player3", &T::player3);
    f.Field("player4", &T::player4);
}

// Entry j of each player list is that player's reply to npc[j]; npc has one entry more, the
// closing question.
AT_IssueTask_SDQSP_SD::AT_IssueTask_SDQSP_SD()
    : npc{"冬瓜、黄瓜、西瓜、南瓜都能吃，什么瓜不能吃？",
          "盆里有6只馒头，6个小朋友每人分到1只，但盆里还留着1只，为什么？",
          "你能以最快速度，把冰变成水吗？", "他们中是谁回答问题正确率最高，你记得吗？"},
      player1{"地瓜", "最后一个小朋友把盆子一起拿走了", "把冰放到阳光下"},
      player2{"傻瓜", "不知道", "“冰”字去掉两点"},
      player3{"丝瓜", "其实有7个馒头", "把冰丢进热水里面"},
      player4{"苦瓜", "不知道", "“冰”字去掉两点"} {}

void AT_IssueTask_SDQSP_SD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    // Each list takes a run of ids as long as itself: npc's four lines are 2322 to 2325, player1's
    // three are 2326 to 2328. A line added to one list would run into the next list's texts.
    givertask::LoadTexts(npc, 2322);
    givertask::LoadTexts(player1, 2326);
    givertask::LoadTexts(player2, 2329);
    givertask::LoadTexts(player3, 2332);
    givertask::LoadTexts(player4, 2335);
}

void AT_IssueTask_SDQSP_SD::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kRiddleSeconds;
}

// The frame's InitATItem is not called; the binding is done here, and each contestant's box is
// left off.
void AT_IssueTask_SDQSP_SD::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* c = ItemAt(i);
        if (!c) continue;
        nodesteps::SetLocalZ(c->GetNode(), -4);
        c->InitControlAndID(this);
        BindItemClick(i);
        if (::ElementContent* content = c->ElementContent()) content->SetBoxState(false);
    }
    for (const auto& h : ATelements)
        if (auto* c = dynamic_cast<AT_TaskItem_SDQSP_SD*>(h.Get())) c->ChangeDialog();
    routine_ = StartRoutine(dialog(), "dialog");
}

void AT_IssueTask_SDQSP_SD::SetContestants(bool on) {
    for (const auto& h : ATelements)
        if (AT_TaskItem* c = h.Get())
            if (::ElementContent* content = c->ElementContent()) content->SetBoxState(on);
}

const std::string& AT_IssueTask_SDQSP_SD::Answer(int contestant, int riddle) const {
    // The result is a reference, so the empty fallback must be static to outlive the call.
    static const std::string kNone;
    const std::vector<std::string>* lines[] = {&player1, &player2, &player3, &player4};
    if (contestant < 0 || contestant >= kContestants) return kNone;
    const std::vector<std::string>& l = *lines[contestant];
    return riddle >= 0 && riddle < static_cast<int>(l.size()) ? l[static_cast<size_t>(riddle)]
                                                              : kNone;
}

void AT_IssueTask_SDQSP_SD::Ask(int line) {
    ATTriggerChatModel* bubble = chatModel.Get();
    AT_TriggerElement* giver = triggerEle.Get();
    if (!bubble || !giver || line >= static_cast<int>(npc.size())) return;
    bubble->ShowChat(givertask::ChatAnchor(giver), npc[static_cast<size_t>(line)], GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
}

// The schedule is an opening wait of 10 s, then for each riddle 10 s and four replies of 5 s: 10 +
// 3 x (10 + 20) = 100 s.
engine::Routine AT_IssueTask_SDQSP_SD::dialog() {
    AT_TriggerElement* giver = triggerEle.Get();
    ::ElementContent* giverBox = giver ? giver->ElementContent() : nullptr;
    if (giverBox) giverBox->SetBoxState(false);
    co_await engine::WaitSeconds{kRiddleSeconds};
    for (int j = 0; j < kRiddles; ++j) {
        Ask(j);
        co_await engine::WaitSeconds{kRiddleSeconds};
        for (int i = 0; i < kContestants; ++i) {
            if (auto* c = dynamic_cast<AT_TaskItem_SDQSP_SD*>(ItemAt(i))) {
                c->Init_Chat(true, Answer(i, j));
                if (::ElementContent* content = c->ElementContent()) content->SetBoxState(false);
                c->ShowDialog();
            }
            // The wait is outside the check, so a missing contestant still uses up its 5 s turn.
            co_await engine::WaitSeconds{kAnswerSeconds};
        }
    }
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* c = ItemAt(i);
        if (!c) continue;
        if (::ElementContent* content = c->ElementContent()) {
            content->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickAchieveItem(i); })));
            content->SetBoxState(true);
        }
    }
    Ask(kRiddles);
    // The giver is looked up again, because the pointer taken at the start may no longer be valid
    // after the waits.
    if (AT_TriggerElement* g = triggerEle.Get())
        if (::ElementContent* box = g->ElementContent()) box->SetBoxState(true);
}

void AT_IssueTask_SDQSP_SD::ClickAchieveItem(int index) {
    if (IsTaskOver()) return;
    // In the built-in texts the second contestant has two riddles right, the first and fourth one
    // each and the third none, so kBest must change if the replies do.
    if (index == kBest)
        CompleteTask({0, 0, 0});
    else
        TaskManualFail();
    SetContestants(false);
}

void AT_IssueTask_SDQSP_SD::CloseTask() {
    // A closed contest asks nothing more.
    StopRoutine(routine_);
    AT_IssueTask::CloseTask();
}

QV_COMPONENT(AT_IssueTask_SDQSP_SD);
