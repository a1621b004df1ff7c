/*
 * Runs a riddle with one three-way choice. Giving the task loads the texts and starts a delayed
 * greeting; the taps that follow are counted in clickTimes, which decides between repeating the
 * riddle and opening the bubble. ClickPaoPao either completes the task or offers a retry through
 * GameAgain. OnStart must have gathered the men and their own lines first, because ResetMen puts
 * those lines back when the task completes or closes.
 */
#include "cities/FHGZ/AT_IssueTask_DQXW_FHGZ.h"

#include "cities/FHGZ/AT_TaskItem_DQXW_FHGZ.h"
#include "cities/FHGZ/TownSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_DQXW_FHGZ::Describe(engine::Fields<AT_IssueTask_DQXW_FHGZ>& f) {
    using T = AT_IssueTask_DQXW_FHGZ;
    f.Base<AT_IssueTask>();
    f.Field("girlChat", &T::girlChat);
    f.Field("boyChat", &T::boyChat);
    f.Field("paopao", &T::paopao);
    f.Field("paopaoButton", &T::paopaoButton);
}

void AT_IssueTask_DQXW_FHGZ::OnStart() {
    AT_IssueTask::OnStart();
    // Both lists start empty, so running OnStart again does not enter the same men twice.
    aT_TaskItem_DQXW_FHGZs.clear();
    boyStartChat.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        auto* man = dynamic_cast<AT_TaskItem_DQXW_FHGZ*>(ItemAt(i));
        if (!man) {
            engine::Log::Error("AT_IssueTask_DQXW_FHGZ: 物品 " + std::to_string(i) +
                               " 不是 AT_TaskItem_DQXW_FHGZ");
            continue;
        }
        // The man and his own line are added in the same pass, so one index serves both lists even
        // after an item of another type was skipped.
        aT_TaskItem_DQXW_FHGZs.emplace_back(man);
        boyStartChat.push_back(man->chatStr);
    }
    if (static_cast<int>(aT_TaskItem_DQXW_FHGZs.size()) != kMen)
        engine::Log::Error("AT_IssueTask_DQXW_FHGZ: 需要三个小伙子");
    if (static_cast<int>(boyChat.size()) < kMen) boyChat.resize(kMen, "……");
    for (size_t k = 0; k < paopaoButton.size(); ++k)
        if (::ElementContent* b = paopaoButton[k].Get()) {
            // Picks count from 0, so kRightPick = 2 is the third button.
            const int pick = static_cast<int>(k);
            b->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, pick] { ClickPaoPao(pick); })));
        }
}

void AT_IssueTask_DQXW_FHGZ::ClickTriggerEle() {
    switch (fhgztown::BeginTap(*this)) {
        case fhgztown::Tap::Busy:
        case fhgztown::Tap::Refused:
            return;
        case fhgztown::Tap::Granted: {
            girlChat = nodesteps::TextOr(kRiddleTextID, girlChat);
            givertask::LoadTexts(boyChat, kFirstAnswerTextID);
            fhgztown::StartAtGiver(*this);
            PXUtils::TimeTween(kGreetingDelay, {}, engine::Guard(this, [this] { ShowStartChat(); }))
                .SetTarget(this);
            return;
        }
        case fhgztown::Tap::Given:
            break;
    }
    // The tap that gives the task returns earlier and is not counted. The next tap finds before =
    // 0 and says the riddle, the one after finds 1 and opens the bubble, and from 2 on the riddle
    // is said again.
    const int before = clickTimes++;
    if (before == 1) {
        ShowPaoPao();
        isChatAni = false;
        return;
    }
    fhgztown::SayAtGiver(*this, girlChat);
    ShowEndChat();
}

void AT_IssueTask_DQXW_FHGZ::ShowStartChat() {
    // The task can end during the two-second delay; a late greeting would overwrite the lines
    // ResetMen has just given back.
    if (IsTaskOver()) return;
    const std::string greeting = nodesteps::TextOr(kGreetingTextID, "……");
    for (const auto& h : aT_TaskItem_DQXW_FHGZs)
        if (AT_TaskItem_DQXW_FHGZ* man = h.Get()) {
            man->ChangeClickChatColor(1);
            man->Init_Chat(true, greeting);
            man->ShowChat();
        }
}

// Unlike the greeting, this only hands each man his answer and does not call ShowChat.
void AT_IssueTask_DQXW_FHGZ::ShowEndChat() {
    for (size_t i = 0; i < aT_TaskItem_DQXW_FHGZs.size() && i < boyChat.size(); ++i)
        if (AT_TaskItem_DQXW_FHGZ* man = aT_TaskItem_DQXW_FHGZs[i].Get())
            man->Init_Chat(true, boyChat[i]);
}

// Moves and scales the bubble but does not activate it: after a pick has hidden it, the caller
// must turn it on first, as GameAgain does.
void AT_IssueTask_DQXW_FHGZ::ShowPaoPao() {
    engine::Node* bubble = paopao.Get();
    if (!bubble) return;
    engine::tween::ScaleTo(bubble, 1.0f, kBubbleSeconds);
    engine::tween::LocalMoveY(bubble, 0, kBubbleSeconds);
}

void AT_IssueTask_DQXW_FHGZ::ClickPaoPao(int index) {
    engine::Node* bubble = paopao.Get();
    // One pick per showing of the bubble, and none once the task is over.
    if (!bubble || !bubble->ActiveSelf() || !isTaskTrigger || IsTaskOver()) return;
    // Hiding the bubble is also what blocks a second pick, since the test above needs it active.
    // It must happen before the pick is judged.
    bubble->SetActive(false);
    if (index == kRightPick) {
        CompleteTask({0, 0, 0});
        return;
    }
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_DQXW_FHGZ::GameAgain() {
    if (IsTaskOver()) return;
    if (engine::Node* bubble = paopao.Get()) bubble->SetActive(true);
    ShowPaoPao();
}

void AT_IssueTask_DQXW_FHGZ::ResetMen() {
    for (size_t i = 0; i < aT_TaskItem_DQXW_FHGZs.size(); ++i)
        if (AT_TaskItem_DQXW_FHGZ* man = aT_TaskItem_DQXW_FHGZs[i].Get()) {
            man->Init_Chat(true, i < boyStartChat.size() ? boyStartChat[i] : std::string());
            man->ChangeClickChatColor(0);
        }
}

void AT_IssueTask_DQXW_FHGZ::CompleteTask(engine::Vec3 position) {
    // A call on an ended task leaves everything as it is. The bubble needs no hiding here when a
    // right pick led to this call, as ClickPaoPao has already done it.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    ResetMen();
}

void AT_IssueTask_DQXW_FHGZ::CloseTask() {
    // Tested before the base call, so that ending the task there cannot make this method skip its
    // own reset.
    if (IsTaskOver()) return;
    AT_IssueTask::CloseTask();
    ResetMen();
    // A time-out may leave the choice open.
    if (engine::Node* bubble = paopao.Get()) bubble->SetActive(false);
}

QV_COMPONENT(AT_IssueTask_DQXW_FHGZ);
