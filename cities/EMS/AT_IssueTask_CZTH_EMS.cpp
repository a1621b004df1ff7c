/*
 * Plays one order per turn, each as a bubble over a guest. StartGame shows the order of turn idx,
 * ClickAchieveItem judges a tap, and OrderEnded judges a missing one, then starts the next turn or
 * completes the task. Tea needs a tap on the guest who ordered; a dish must be left alone.
 * randomIdx, isClick2 and model belong to the current turn, so walks and pours that finish later
 * compare against them before touching a bubble.
 */
#include "cities/EMS/AT_IssueTask_CZTH_EMS.h"

#include <utility>

#include "cities/EMS/RiddleBubble.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_CZTH_EMS::Describe(engine::Fields<AT_IssueTask_CZTH_EMS>& f) {
    using T = AT_IssueTask_CZTH_EMS;
    f.Base<AT_IssueTask>();
    f.Field("aniObj", &T::aniObj);
    f.Field("glasses", &T::glasses);
    f.Field("strs", &T::strs);
    f.Field("randomArray", &T::randomArray);
    f.Field("idx", &T::idx);
}

// Shuffles in place until no two teas are neighbours: tea, dish, tea passes, while tea, tea, dish
// is drawn again. The loop ends only if such an order exists, so CheckAuthored has to run first.
void AT_IssueTask_CZTH_EMS::RandomArrayOrder(std::vector<int>& a) {
    // One generator for every retry: fresh ones made within one clock tick
    // would repeat the same rejected order for ever.
    engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
    auto adjacentTea = [&a] {
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i] == kTea && a[i - 1] == kTea) return true;
        return false;
    };
    do {
        for (int n = static_cast<int>(a.size()); n >= 2; --n) std::swap(a[n - 1], a[rng.Int(n)]);
    } while (adjacentTea());
}

void AT_IssueTask_CZTH_EMS::CheckAuthored() {
    // The limit rounds up because tea may take both ends: five turns, for instance, would allow
    // three teas with a dish between each pair.
    int tea = 0;
    bool kinds = true;
    for (int k : randomArray) {
        tea += k == kTea ? 1 : 0;
        kinds = kinds && (k == kTea || k == kDish);
    }
    // More tea than every other turn holds could never be shuffled apart.
    if (randomArray.size() != static_cast<size_t>(kTurns) || !kinds || tea > (kTurns + 1) / 2) {
        engine::Log::Error("AT_IssueTask_CZTH_EMS: randomArray 需要 " + std::to_string(kTurns) +
                           " 个 0/1 且茶不多于一半，改用默认");
        randomArray = DefaultRandomArray();
    }
    // StartGame reads entry 0 for tea and entry 1 for a dish.
    if (strs.size() < 2) {
        engine::Log::Error("AT_IssueTask_CZTH_EMS: strs 少于 2 条，改用默认");
        strs = DefaultStrs();
    }
    // StartGame indexes randomArray with this value through at(), which throws when out of range.
    if (idx < 0 || idx >= kTurns) {
        engine::Log::Error("AT_IssueTask_CZTH_EMS: idx 越界 " + std::to_string(idx) + "，改为 0");
        idx = 0;
    }
}

void AT_IssueTask_CZTH_EMS::InitATItem() {
    AT_IssueTask::InitATItem();
    CheckAuthored();
    RandomArrayOrder(randomArray);
    // Marks the game as started: another call must not open a second run of orders or take
    // startPos while the waiter is away from his place.
    if (isClick) return;
    isClick = true;
    givertask::LoadTexts(strs, kFirstOrderText);
    if (engine::Node* waiter = aniObj.Get()) startPos = waiter->LocalPosition();
    StartGame();
}

void AT_IssueTask_CZTH_EMS::StartGame() {
    if (IsOver()) return;
    randomIdx = randomArray.at(idx);
    isClick2 = false;
    riddlebubble::Look look;
    look.holdSeconds = kOrderSeconds;
    look.cutLines = false;
    look.middleLayer = true;
    const std::string& line = strs.at(randomIdx == kTea ? 0 : 1);
    model = riddlebubble::Show(ItemAt(GuestOf(idx)), line, look,
                               engine::Guard(this, [this] { OrderEnded(); }));
}

void AT_IssueTask_CZTH_EMS::OrderEnded() {
    if (IsOver()) return;
    // With the handle dropped, a pour still running for this turn no longer matches and leaves
    // later bubbles alone.
    model.Reset();
    // Only unanswered tea fails; a dish nobody tapped is the right outcome and moves on.
    if (randomIdx == kTea && !isClick2) {
        Fail();
        return;
    }
    if (idx == kTurns - 1) {
        isGameover = true;
        CompleteTask({0, 0, 0});
        ResetChat();
        return;
    }
    idx += 1;
    StartGame();
}

void AT_IssueTask_CZTH_EMS::ClickAchieveItem(int clickItemIndex) {
    if (IsOver() || !isClick) return;
    // Comes before the repeat check, so tapping a wrong guest fails even after the tea was
    // answered correctly.
    if (randomIdx == kDish || clickItemIndex != GuestOf(idx)) {
        Fail();
        return;
    }
    // A second tap on an order already answered changes nothing.
    if (isClick2) return;
    isClick2 = true;
    Serve(clickItemIndex);
}

void AT_IssueTask_CZTH_EMS::Fail() {
    isGameover = true;
    // TaskManualFail closes the task itself: closing it first as well would
    // report the failure twice.
    TaskManualFail();
    ResetChat();
}

void AT_IssueTask_CZTH_EMS::ShowLook(bool pouring) {
    engine::Node* waiter = aniObj.Get();
    if (!waiter) return;
    if (engine::Node* walk = waiter->ChildCount() > 0 ? waiter->GetChild(0) : nullptr)
        walk->SetActive(!pouring);
    if (engine::Node* pour = waiter->ChildCount() > 1 ? waiter->GetChild(1) : nullptr)
        pour->SetActive(pouring);
}

void AT_IssueTask_CZTH_EMS::Serve(int guest) {
    engine::Node* waiter = aniObj.Get();
    engine::Node* cup = guest < static_cast<int>(glasses.size()) ? glasses[guest].Get() : nullptr;
    // The tap has already been counted, so without waiter or cup the order isn't failed; it just
    // isn't cut short by the pour.
    if (!waiter || !cup) {
        engine::Log::Error("AT_IssueTask_CZTH_EMS: 没有服务员或茶杯 " + std::to_string(guest));
        return;
    }
    engine::Node* parent = waiter->Parent();
    // LocalMoveTo works in the parent's space, so the cup's world position is converted; without a
    // parent the two are the same.
    const engine::Vec3 at =
        parent ? parent->InverseTransformPoint(cup->Position()) : cup->Position();
    const int turn = idx;
    engine::Handle<NormalChatModel> order = model;
    // The waiter may still be walking home from the previous serve, and two moves would pull him
    // both ways.
    engine::tween::KillTweens(waiter);
    // An earlier pour cut off by this serve may have left the pouring look on.
    ShowLook(false);
    engine::tween::LocalMoveTo(waiter, at, kWalkSeconds)
        .OnComplete(engine::Guard(this, [this, turn, order] {
            ShowLook(true);
            PXUtils::TimeTween(
                kPourSeconds, {},
                engine::Guard(this,
                              [this, turn, order] {
                                  // Only the bubble of the order served: by now the pool may
                                  // have handed it out for a later turn.
                                  NormalChatModel* bubble = order.Get();
                                  if (bubble && idx == turn && model.Get() == bubble && !IsOver())
                                      bubble->EndChat();
                                  ShowLook(false);
                                  if (engine::Node* w = aniObj.Get())
                                      engine::tween::LocalMoveTo(w, startPos, kWalkSeconds);
                              }))
                .SetTarget(this);
        }));
}

void AT_IssueTask_CZTH_EMS::ResetChat() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->chatStr.clear();
}

QV_COMPONENT(AT_IssueTask_CZTH_EMS);
