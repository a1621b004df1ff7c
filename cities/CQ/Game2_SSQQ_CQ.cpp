/*
 * Runs a queue that arrivals join wave by wave while the player taps out those who pushed in.
 * NextGame walks a wave's arrivals to their slots, Append adds them to peoplePoints and Arrived
 * turns the taps on; ClickPeople removes a rightly tapped person, lets CloseUp fill the gap and
 * leads to the next wave or the win. List order is not screen order: arrivals go to the end of
 * peoplePoints whatever slot they take, and ClickPeople and CloseUp rely on those exact indices.
 * decided_ blocks taps once an attempt has ended, until Retry clears it.
 */
#include "cities/CQ/Game2_SSQQ_CQ.h"

#include <algorithm>
#include <utility>

#include "cities/CQ/AT_IssueTask_SSQQ_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

void Game2_SSQQ_CQ::Describe(engine::Fields<Game2_SSQQ_CQ>& f) {
    using T = Game2_SSQQ_CQ;
    f.Base<BaseGamePanel>();
    f.Field("peoplePoints", &T::peoplePoints);
    f.Field("points", &T::points);
    f.Field("jumpPeo", &T::jumpPeo);
    f.Field("allPeo", &T::allPeo);
    f.Field("allPeoIds", &T::allPeoIds);
    f.Field("startPos", &T::startPos);
    f.Field("allImages", &T::allImages);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_SSQQ_CQ", &T::aT_IssueTask_SSQQ_CQ);
}

AT_TaskBase* Game2_SSQQ_CQ::PanelTask() const {
    return aT_IssueTask_SSQQ_CQ.Get();
}

bool Game2_SSQQ_CQ::Live() const {
    const AT_IssueTask_SSQQ_CQ* task = aT_IssueTask_SSQQ_CQ.Get();
    return task && !task->IsTaskOver() && !decided_;
}

void Game2_SSQQ_CQ::OnCreate() {
    BaseGamePanel::OnCreate();
    // allPeo and allPeoIds are parallel, so the shorter one limits the wiring. The id is captured
    // by value because the handler outlives the loop.
    for (size_t i = 0; i < allPeo.size() && i < allPeoIds.size(); ++i) {
        engine::Node* person = allPeo[i].Get();
        auto* button = person ? person->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        const int id = allPeoIds[i];
        button->Clicked().Add(engine::Guard(this, [this, id] { ClickPeople(id); }));
    }
    CloseAllBtns();
}

void Game2_SSQQ_CQ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (arrived_ && Live())
        OpenAllBtns();
    else
        CloseAllBtns();
    const AT_IssueTask_SSQQ_CQ* task = aT_IssueTask_SSQQ_CQ.Get();
    if (task && task->isTriggerTask) OfferSkip(true);
}

void Game2_SSQQ_CQ::CloseAllBtns() {
    for (auto& h : allImages)
        if (engine::Image* img = h.Get()) img->SetRaycastTarget(false);
}

void Game2_SSQQ_CQ::OpenAllBtns() {
    for (auto& h : allImages)
        if (engine::Image* img = h.Get()) img->SetRaycastTarget(true);
}

engine::Node* Game2_SSQQ_CQ::Arrival(int a) const {
    return At(jumpPeo, a);
}

engine::Node* Game2_SSQQ_CQ::Point(int slot) const {
    return At(points, slot);
}

// Compares local positions, so person and slots need a common parent frame; someone half a unit or
// more from every slot, as in mid-walk, gives -1.
int Game2_SSQQ_CQ::SlotOf(const engine::Node* person) const {
    if (!person) return -1;
    for (int s = 0; s < static_cast<int>(points.size()); ++s)
        if (engine::Node* p = Point(s);
            p && (p->LocalPosition() - person->LocalPosition()).Length() < 0.5f)
            return s;
    return -1;
}

void Game2_SSQQ_CQ::Walk(engine::Node* person, int slot, float seconds,
                         std::function<void()> then) {
    engine::Node* to = Point(slot);
    if (!person || !to) {
        engine::Log::Error("Game2_SSQQ_CQ: 缺少人物或位置 " + std::to_string(slot));
        // The callback still runs when the walk is impossible; otherwise a wave with a missing
        // node would never reach Arrived and the taps would stay off.
        if (then) then();
        return;
    }
    engine::Tween move = tw::LocalMoveTo(person, to->LocalPosition(), seconds);
    if (then) move.OnComplete(std::move(then));
}

// Shift(3, 1, 0.5f) sends entry 3 to slot 4, entry 4 to slot 5 and so on; with `by` 0 each entry
// goes to the slot of its own index.
void Game2_SSQQ_CQ::Shift(int from, int by, float seconds) {
    for (int i = from; i < static_cast<int>(peoplePoints.size()); ++i)
        Walk(peoplePoints[static_cast<size_t>(i)].Get(), i + by, seconds);
}

void Game2_SSQQ_CQ::Append(engine::Node* person) {
    if (person) peoplePoints.emplace_back(person);
}

void Game2_SSQQ_CQ::Arrived() {
    arrived_ = true;
    OpenAllBtns();
}

// ---- the waves ------------------------------------------------------------------

void Game2_SSQQ_CQ::NextGame(int wave) {
    CloseAllBtns();
    arrived_ = false;
    auto guard = [this](auto fn) { return engine::Guard(this, std::move(fn)); };
    switch (wave) {
        case 0:
            Walk(Arrival(0), 1, 1, guard([this] {
                     Append(Arrival(0));
                     Arrived();
                     // Covers a window opened before isTriggerTask was set, when OpenGameWindow
                     // made no offer.
                     const AT_IssueTask_SSQQ_CQ* task = aT_IssueTask_SSQQ_CQ.Get();
                     if (task && task->isTriggerTask) OfferSkip(true);
                 }));
            for (int i = 1; i <= 5 && i < static_cast<int>(peoplePoints.size()); ++i)
                Walk(peoplePoints[static_cast<size_t>(i)].Get(), i + 1, 0.8f);
            break;
        case 1:
            Walk(Arrival(1), 3, 1);
            // A2 must be appended before A1: behind eleven people they become entries 11 and 12,
            // and ClickPeople looks for id 16 at 12.
            Walk(Arrival(2), 12, 1, guard([this] {
                     Arrived();
                     Append(Arrival(2));
                     Append(Arrival(1));
                 }));
            Shift(3, 1, 0.5f);
            break;
        case 2:
            Shift(6, 1, 0.5f);
            Walk(Arrival(3), 6, 1, guard([this] { Append(Arrival(3)); }));
            // A3 is not in the list yet: the eleventh person and A2 make room.
            PXUtils::TimeTween(0.9f, {}, guard([this] {
                                   Walk(Arrival(4), 11, 1, engine::Guard(this, [this] {
                                            Append(Arrival(4));
                                            Arrived();
                                        }));
                                   // After the first shift, which took 0.5 s, entries 10 and 11
                                   // stand on slots 11 and 12; they now go to 12 and 13, which
                                   // frees slot 11 for A4.
                                   Shift(10, 2, 0.8f);
                               }))
                .SetTarget(this);
            break;
        case 3:
            // No shift is needed: CloseUp leaves slot 10 empty after ids 18 and 19, tapped in
            // either order. The list then holds twelve, so A5 becomes entry 12 and A6 entry 13.
            Walk(Arrival(5), 10, 1);
            Walk(Arrival(6), 13, 1, guard([this] {
                     Arrived();
                     Append(Arrival(5));
                     Append(Arrival(6));
                 }));
            break;
        default:
            break;
    }
}

// ---- a tap on a person --------------------------------------------------------------

void Game2_SSQQ_CQ::ClickPeople(int id) {
    if (!Live()) return;
    if (std::find(kResult.begin(), kResult.end(), id) == kResult.end()) {
        // Set before the lose flow so that further taps are ignored until Retry.
        decided_ = true;
        CloseAllBtns();
        ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                          engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
        return;
    }
    const int last = static_cast<int>(peoplePoints.size()) - 1;
    // Finds the arrival's place in the list: A0 is entry 11 in wave 0, A1 and A3 are entry 12 in
    // waves 1 and 2, A4 is last whether or not A3 is gone, and A5 is last but one, ahead of A6.
    const int index = id == 15 ? 11 : id == 16 || id == 18 ? 12 : id == 19 ? last : last - 1;
    if (index < 0 || index > last) return;
    nodesteps::SetShown(peoplePoints[static_cast<size_t>(index)].Get(), false);
    peoplePoints.erase(peoplePoints.begin() + index);
    // Must follow the erase, since CloseUp's indices count the list without the tapped person.
    CloseUp(id);
    if (doTimes >= kWaves) return;
    // kNeeds asks for 1, 1, 2 and 1 right taps, so in wave 2 the first tap returns here and the
    // second moves doTimes on to 3.
    if (--totalTimes[static_cast<size_t>(doTimes)] > 0) return;
    if (++doTimes > kWaves - 1) {
        Win();
        return;
    }
    const int wave = doTimes;
    // The 0.9 s let the 0.8 s close-up walks end before the next wave moves the same people.
    PXUtils::TimeTween(0.9f, {}, engine::Guard(this, [this, wave] { NextGame(wave); }))
        .SetTarget(this);
}

void Game2_SSQQ_CQ::CloseUp(int id) {
    const int n = static_cast<int>(peoplePoints.size());
    auto entry = [this](int i) { return peoplePoints[static_cast<size_t>(i)].Get(); };
    switch (id) {
        case 16:
            Shift(3, 0, 0.8f);
            break;
        case 18:
            // With A3 gone, entries 5 to 9 take their own slots, and 10 and 11 go to slots 11 and
            // 12. Entry 12 exists only while A4 is still in the queue, and it takes slot 10.
            for (int i = 5; i < n; ++i) Walk(entry(i), i == 12 ? 10 : i < 10 ? i : i + 1, 0.8f);
            break;
        case 19:
            // The last entry is left out: it is A3 on slot 6 while id 18 is still to be tapped,
            // else A2, which the close-up for 18 has sent to slot 12.
            for (int i = 10; i < n - 1; ++i) Walk(entry(i), i + 1, 0.8f);
            break;
        default:  // 15 and 20
            Shift(0, 0, 0.8f);
            break;
    }
}

// ---- the ends ---------------------------------------------------------------------

void Game2_SSQQ_CQ::Win() {
    decided_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseAllBtns();
                            CompletePanelTask();
                            HideSkip();
                        }));
}

void Game2_SSQQ_CQ::Retry() {
    CloseAllBtns();
    doTimes = 0;
    totalTimes = kNeeds;
    // Arrivals sit behind the first eleven entries, so the cut leaves the original queue in its
    // order.
    if (peoplePoints.size() > kQueue) peoplePoints.resize(kQueue);
    for (size_t i = 0; i < allPeo.size(); ++i) {
        engine::Node* person = allPeo[i].Get();
        engine::Node* home = At(startPos, static_cast<std::ptrdiff_t>(i));
        if (!person) continue;
        nodesteps::SetShown(person, true);
        tw::KillTweens(person);
        if (home) tw::LocalMoveTo(person, home->LocalPosition(), 0.5f);
    }
    decided_ = false;
    arrived_ = false;
    // Everyone is home after 0.5 s, well before wave 0 starts at 2 s; the taps come on at 3 s,
    // about when A0's 1 s walk ends.
    PXUtils::TimeTween(2, {}, engine::Guard(this, [this] { NextGame(0); })).SetTarget(this);
    PXUtils::TimeTween(3, {}, engine::Guard(this, [this] { OpenAllBtns(); })).SetTarget(this);
}

void Game2_SSQQ_CQ::GiveUp() {
    CloseAllBtns();
    CloseWindow();
    if (AT_IssueTask_SSQQ_CQ* task = aT_IssueTask_SSQQ_CQ.Get()) task->TaskManualFail();
}

void Game2_SSQQ_CQ::SkipGame() {
    // A wave still under way may turn the raycasts on again, but with decided_ set ClickPeople
    // ignores the tap.
    decided_ = true;
    CloseAllBtns();
    nodesteps::SetShown(jumpPeo, false);
    Shift(0, 0, 1);
    // Waits out the 1 s walk back to the slots before the win is shown.
    PXUtils::TimeTween(1.5f, {}, engine::Guard(this, [this] { Win(); })).SetTarget(this);
}

QV_COMPONENT(Game2_SSQQ_CQ);
