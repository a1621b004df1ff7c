/*
 * Runs a scripted walk as a chain of rounds: ChangeRound plays the round numbered by roundTimes
 * and then raises the number. TriggerTask makes the first call, the finds in ClickAchieveItem make
 * the next three, and OnUpdate makes the last once the rest has run out. PlayRound builds the
 * tweens of a round, whose callbacks show the next request, open the next item and switch the two
 * boxes back on. The base's completion is held back by lastWalkDone_ until the pop-up of round 4
 * calls back.
 */
#include "cities/TJ/AT_IssueTask_FZ_TJ.h"

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_FZ_TJ::Describe(engine::Fields<AT_IssueTask_FZ_TJ>& f) {
    using T = AT_IssueTask_FZ_TJ;
    f.Base<AT_IssueTask>();
    f.Field("triggerTrans", &T::triggerTrans);
    f.Field("triggerSR", &T::triggerSR);
    f.Field("triggerSpi", &T::triggerSpi);
    f.Field("triggerPosition", &T::triggerPosition);
    f.Field("triggerEC", &T::triggerEC);
    f.Field("taskEC", &T::taskEC);
    f.Field("hidePeople", &T::hidePeople);
    f.Field("triggerChat", &T::triggerChat);
}

namespace tween = engine::tween;

void AT_IssueTask_FZ_TJ::InitFZ() {
    if (!tjsteps::SlotFinished(achievementID)) nodesteps::SetShown(hidePeople, false);
}

void AT_IssueTask_FZ_TJ::OnTriggerGranted() {
    givertask::LoadTexts(triggerChat, kFirstRequestText);
}

void AT_IssueTask_FZ_TJ::TriggerTask() {
    AT_IssueTask::TriggerTask();
    // ChangeRound leaves roundTimes at 1, so a repeated trigger cannot skip ahead to round 1
    // before the drink is found.
    if (roundTimes == 0) ChangeRound();
}

void AT_IssueTask_FZ_TJ::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) TakeItem(i);
    if (AT_TaskItem* drink = ItemAt(0)) {
        tjsteps::SetBox(drink->ElementContent(), true);
        BindItemClick(0);
    }
    // The rest is not shortened by the time spent before it.
    waitTimer = kRestSeconds;
}

void AT_IssueTask_FZ_TJ::ClickAchieveItem(int clickItemIndex) {
    // Both boxes stay off from the find until the giver has reached its next stop, where a
    // PlayRound callback turns them on again.
    SetBoxes(false);
    if (clickItemIndex == 0) SetLook(kLookDrink);
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    ChangeRound();
}

void AT_IssueTask_FZ_TJ::CompleteTask(engine::Vec3 position) {
    // The third find counts 3/3, but the rest and the last walk remain.
    if (!lastWalkDone_) return;
    AT_IssueTask::CompleteTask(position);
}

void AT_IssueTask_FZ_TJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    // Stops the countdown, so that OnUpdate cannot start round 4 behind the failure pop-up.
    isStart = false;
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_FZ_TJ::OnUpdate() {
    if (!isStart) return;
    waitTimer -= engine::Time::DeltaTime();
    if (waitTimer > 0) return;
    // Cleared before ChangeRound, so the rest ends once and the next frame does not play a further
    // round.
    isStart = false;
    SetBoxes(false);
    ChangeRound();
}

void AT_IssueTask_FZ_TJ::ChangeRound() {
    PlayRound(roundTimes);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
    // Raised last, so PlayRound gets the old number. Its tween callbacks run later and would
    // already see the new one.
    ++roundTimes;
}

// ---- the rounds -------------------------------------------------------------

void AT_IssueTask_FZ_TJ::SetBoxes(bool on) {
    tjsteps::SetBox(triggerEC.Get(), on);
    tjsteps::SetBox(taskEC.Get(), on);
}

void AT_IssueTask_FZ_TJ::SetLook(int look) {
    engine::SpriteRenderer* sr = triggerSR.Get();
    // A look beyond the list keeps the sprite as it is: with four entries, kLookDrink fails 4 < 4
    // and nothing changes.
    if (sr && look >= 0 && look < static_cast<int>(triggerSpi.size()))
        sr->sprite = triggerSpi[look];
}

void AT_IssueTask_FZ_TJ::SetOrder(int order) {
    if (engine::SpriteRenderer* sr = triggerSR.Get()) sr->sortingOrder = order;
}

void AT_IssueTask_FZ_TJ::OpenItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    tjsteps::SetBox(item->ElementContent(), true);
    BindItemClick(i);
    item->isShowTipsEffect = true;
}

engine::Tween AT_IssueTask_FZ_TJ::WalkTo(int waypoint, float seconds) {
    engine::Node* giver = triggerTrans.Get();
    engine::Node* to = nodesteps::At(triggerPosition, waypoint);
    // An empty tween stands for a walk that cannot happen. Callers allow for it, with IsActive in
    // round 1 and InsertIfActive in the later rounds.
    if (!giver || !to) return {};
    return tween::MoveTo(giver, to->Position(), seconds).SetEase(engine::Ease::Linear);
}

void AT_IssueTask_FZ_TJ::EndBubble() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
}

void AT_IssueTask_FZ_TJ::NewBubble(int round, ChatOffset side) {
    if (round < static_cast<int>(triggerChat.size())) triggerChatStr = triggerChat[round];
    // The bubble taken at the request is shown again: it is the task's for the visit.
    ATTriggerChatModel* bubble = chatModel.Get();
    if (!bubble) bubble = givertask::TakeGiverBubble(*this, false);
    AT_TriggerElement* giver = triggerEle.Get();
    if (!bubble || !giver) return;
    bubble->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, side);
}

void AT_IssueTask_FZ_TJ::PlayRound(int round) {
    auto at = [this](float t, std::function<void()> fn) {
        // Adds to whatever walk_ holds at that moment, so a round must create its new sequence
        // before it first calls at.
        walk_.InsertCallback(t, engine::Guard(this, std::move(fn)));
    };
    switch (round) {
        case 0:
            if (triggerChat.size() > 0) triggerChatStr = triggerChat[0];
            if (AT_TaskItem* drink = ItemAt(0)) drink->isShowTipsEffect = true;
            return;
        case 1:
            EndBubble();
            isChatAni = false;
            wait_ = PXUtils::TimeTween(2, {}, engine::Guard(this, [this] {
                                           SetLook(kLookWalk);
                                           // The second argument is a speed here, because
                                           // SetSpeedBased below makes the tween read it so: a
                                           // stretch of 6 units takes 6 / 1.5 = 4 s.
                                           engine::Tween walk = WalkTo(0, kFirstWalkSpeed);
                                           auto arrived = engine::Guard(this, [this] {
                                               NewBubble(1, chatOffset);
                                               OpenItem(1);
                                               SetBoxes(true);
                                           });
                                           // Without a giver or waypoint there is no tween whose
                                           // end could call arrived, so it is called directly and
                                           // the task goes on.
                                           if (!walk.IsActive()) {
                                               arrived();
                                               return;
                                           }
                                           walk.SetSpeedBased().SetTarget(this).OnComplete(arrived);
                                       }));
            wait_.SetTarget(this);
            return;
        case 2:
            EndBubble();
            walk_ = engine::tween::NewSequence();
            at(0, [this] { SetLook(kLookCarry); });
            // Times are seconds from the start of the sequence: the walks fill 1 to 3, 3 to 8 and
            // 8 to 9. The giver has the lower sorting order from 3 to 8, and taskEC is hidden from
            // 3 to 7.
            walk_.InsertIfActive(1, WalkTo(1, 2));
            at(3, [this] {
                SetOrder(kOrderBehind);
                nodesteps::SetShown(taskEC, false);
            });
            walk_.InsertIfActive(3, WalkTo(2, 5));
            at(7, [this] { nodesteps::SetShown(taskEC, true); });
            at(8, [this] { SetOrder(kOrderFront); });
            walk_.InsertIfActive(8, WalkTo(3, 1));
            at(10, [this] {
                // Stored in the field as well, so round 3, which passes chatOffset, shows its
                // bubble on the right too.
                chatOffset = ChatOffset::right;
                NewBubble(2, ChatOffset::right);
                OpenItem(2);
                SetBoxes(true);
            });
            break;
        case 3:
            EndBubble();
            walk_ = engine::tween::NewSequence();
            walk_.InsertIfActive(1, WalkTo(4, 3));
            walk_.InsertIfActive(4, WalkTo(5, 3));
            at(7, [this] {
                SetLook(kLookRest);
                NewBubble(3, chatOffset);
                isStart = true;
                // A tap refills the timer instead of ending the rest: tapped once after 4 s, the
                // giver needs 10 more, 14 s in all.
                if (ElementContent* giver = triggerEC.Get())
                    giver->AddL_ClickAction(engine::Action::From(
                        engine::Guard(this, [this] { waitTimer = kRestSeconds; })));
                SetBoxes(true);
            });
            break;
        case 4:
            EndBubble();
            walk_ = engine::tween::NewSequence();
            at(0, [this] {
                SetOrder(kOrderBehind);
                SetLook(kLookCarry);
            });
            walk_.InsertIfActive(0, WalkTo(6, 3));
            at(1.5f, [this] { SetOrder(kOrderFront); });
            at(3, [this] {
                // A slot that ran out meanwhile shows no success.
                if (IsTaskOver()) return;
                panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                                        // Must be set before the next line, because CompleteTask
                                        // returns at once while it is false.
                                        lastWalkDone_ = true;
                                        CompleteTask({0, 0, 0});
                                        SetBoxes(true);
                                    }));
            });
            break;
        default:
            return;
    }
    // Reached by rounds 2 to 4, which have just made a new walk_; the other cases return earlier.
    walk_.SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_FZ_TJ);
