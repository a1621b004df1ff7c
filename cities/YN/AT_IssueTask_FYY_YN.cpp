/*
 * Runs a question posed by three children and answered by a tap. StartPrepare gathers the children
 * and saves their own lines, the end of the request chat gives each a line from words and a turn
 * to speak, and ClickPaoPao takes a single answer. Whatever the answer, StartChat first puts the
 * saved lines back; then the task is completed or failed, with no second try. words, startChat and
 * aT_TaskItem_FYY_YNs are matched by child number.
 */
#include "cities/YN/AT_IssueTask_FYY_YN.h"

#include "cities/YN/AT_TaskItem_FYY_YN.h"
#include "cities/YN/YNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_FYY_YN::Describe(engine::Fields<AT_IssueTask_FYY_YN>& f) {
    using T = AT_IssueTask_FYY_YN;
    f.Base<AT_IssueTask>();
    f.Field("words", &T::words);
    f.Field("paopao", &T::paopao);
    f.Field("answers", &T::answers);
}

namespace {

constexpr float kTurnSeconds = 3.4f;
constexpr float kFirstTurn = 0.1f;

}  // namespace

void AT_IssueTask_FYY_YN::OnCreate() {
    AT_IssueTask::OnCreate();
    if (ATelements.size() != kChildren) engine::Log::Error("AT_IssueTask_FYY_YN: 应有3个孩子");
    for (int i = 0; i < static_cast<int>(answers.size()); ++i)
        if (::ElementContent* answer = answers[i].Get())
            answer->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickPaoPao(i); })));
}

AT_TaskItem_FYY_YN* AT_IssueTask_FYY_YN::Child(int i) const {
    return nodesteps::At(aT_TaskItem_FYY_YNs, i);
}

// Taps are ignored while isChatAni is set. After acceptance they go to AcceptedGiverTap; before
// it, the texts are loaded first, because ShowStartChat hands them out once the chat has ended.
void AT_IssueTask_FYY_YN::ClickTriggerEle() {
    if (isChatAni) return;
    if (isTaskTrigger) {
        ynsteps::AcceptedGiverTap(*this, clickTimes, paopao.Get());
        return;
    }
    // Loaded on every first tap, a refused one too.
    givertask::LoadTexts(words, kFirstWord);
    AT_IssueTask::ClickTriggerEle();
}

void AT_IssueTask_FYY_YN::StartPrepare() {
    aT_TaskItem_FYY_YNs.clear();
    startChat.clear();
    for (int i = 0; i < kChildren; ++i) {
        auto* child = dynamic_cast<AT_TaskItem_FYY_YN*>(ItemAt(i));
        if (!child)
            engine::Log::Error("AT_IssueTask_FYY_YN: 物品" + std::to_string(i) + "不是孩子");
        // Added even when null, so later entries keep their child's number; the loops that use the
        // list skip the gap.
        aT_TaskItem_FYY_YNs.emplace_back(child);
        startChat.push_back(child ? child->chatStr : std::string());
    }
}

void AT_IssueTask_FYY_YN::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    ShowStartChat();
}

// Each turn has its own delay: children 0, 1 and 2 speak at 0.1, 3.5 and 6.9 s. An answer at 2 s
// does not cancel the last two turns.
void AT_IssueTask_FYY_YN::ShowStartChat() {
    for (int i = 0; i < kChildren; ++i) {
        AT_TaskItem_FYY_YN* child = Child(i);
        if (!child) continue;
        child->ChangeClickChatColor(1);
        child->Init_Chat(true, i < static_cast<int>(words.size()) ? words[i] : std::string());
        engine::Handle<AT_TaskItem_FYY_YN> h(child);
        // A child whose turn comes after the answer says what it says then.
        PXUtils::TimeTween(static_cast<float>(i) * kTurnSeconds + kFirstTurn, {}, [h] {
            if (AT_TaskItem_FYY_YN* c = h.Get()) c->ShowChat();
        }).SetTarget(child);
    }
}

void AT_IssueTask_FYY_YN::ShowPaoPao() {
    ynsteps::PopBubble(paopao.Get(), true);
}

void AT_IssueTask_FYY_YN::ClickPaoPao(int index) {
    // One answer, while the task runs.
    if (answered_ || !isTaskTrigger || IsTaskOver()) return;
    // Set before the pop-ups, so a tap on another answer while one of them is showing is refused.
    answered_ = true;
    StartChat();
    nodesteps::SetShown(paopao, false);
    if (index == kRightAnswer) {
        panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                CompleteTask({0, 0, 0});
                            }));
        return;
    }
    ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_FYY_YN::StartChat() {
    for (int i = 0; i < kChildren; ++i) {
        AT_TaskItem_FYY_YN* child = Child(i);
        if (!child) continue;
        child->ChangeClickChatColor(0);
        child->Init_Chat(true,
                         i < static_cast<int>(startChat.size()) ? startChat[i] : std::string());
    }
}

QV_COMPONENT(AT_IssueTask_FYY_YN);
