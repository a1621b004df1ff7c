/*
 * Counts cleaned spots towards a win and ties the panel's taps and skip to the task's running
 * game. GameLive is the gate that opening, counting and skipping ask. The task's arming and
 * time-out switch taps and skip directly. The last spot and the skip meet in Win, which completes
 * the task once the success window reports back.
 */
#include "cities/HB/Game4_GTHT_HB.h"

#include <utility>

#include "cities/HB/AT_IssueTask_GTHT_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void Game4_GTHT_HB::Describe(engine::Fields<Game4_GTHT_HB>& f) {
    using T = Game4_GTHT_HB;
    f.Base<BaseGamePanel>();
    f.Field("room", &T::room);
    f.Field("tabs", &T::tabs);
    f.Field("skipButton", &T::skipButton);
    f.Field("allCleanBefore", &T::allCleanBefore);
    f.Field("allCleanAfter", &T::allCleanAfter);
    f.Field("aT_IssueTask_GTHT_HB", &T::aT_IssueTask_GTHT_HB);
}

Game4_GTHT_HB::Game4_GTHT_HB() {
    defaultSlot = AT_IssueTask_GTHT_HB::kSlot;
}

AT_TaskBase* Game4_GTHT_HB::PanelTask() const {
    return aT_IssueTask_GTHT_HB.Get();
}

bool Game4_GTHT_HB::GameLive() const {
    const AT_IssueTask_GTHT_HB* task = aT_IssueTask_GTHT_HB.Get();
    return task && task->IsGameLive() && !won_;
}

bool Game4_GTHT_HB::CanSkip() const {
    return GameLive();
}

void Game4_GTHT_HB::OnCreate() {
    BaseGamePanel::OnCreate();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (engine::Button* tab = tabs[static_cast<size_t>(i)].Get())
            tab->Clicked().Add(engine::Guard(this, [this, i] { ChangeRoom(i); }));
}

void Game4_GTHT_HB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Set both ways at each opening, so the spots follow the game's present state.
    ChangeAllBtns(GameLive());
    OfferSkip(GameLive());
}

void Game4_GTHT_HB::OnTaskArmed(AT_TaskBase& task) {
    (void)task;
    ChangeAllBtns(true);
    ShowSkip();
}

void Game4_GTHT_HB::OnTaskTimeOut() {
    ChangeAllBtns(false);
    HideSkip();
}

void Game4_GTHT_HB::ChangeRoom(int id) {
    // An id outside the list hides every room.
    for (int i = 0; i < static_cast<int>(room.size()); ++i) nodesteps::SetShown(room, i, i == id);
}

void Game4_GTHT_HB::ChangeAllBtns(bool isOpen) {
    hbsteps::SetTakesTaps(allCleanBefore, isOpen);
}

// Counts calls, not spots, so it must be called once for each cleaned spot.
void Game4_GTHT_HB::IsWin() {
    if (!GameLive()) return;
    findTimes += 1;
    if (findTimes == kSpots) Win();
}

void Game4_GTHT_HB::Win() {
    // Set first: GameLive is false from here on, so a further IsWin or SkipGame returns before it
    // can open a second success window.
    won_ = true;
    HideSkip();
    ChangeAllBtns(false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            HideSkip();
                            AT_IssueTask_GTHT_HB* task = aT_IssueTask_GTHT_HB.Get();
                            // The task may have ended while the success window was up; it is then
                            // left alone.
                            if (task && !task->IsTaskOver()) task->CompleteTask({0, 0, 0});
                        }));
}

void Game4_GTHT_HB::SkipGame() {
    if (!GameLive()) return;
    for (auto& h : allCleanBefore) engine::tween::FadeGraphic(h.Get(), kDirtyAlpha, kDirtySeconds);
    for (auto& h : allCleanAfter) engine::tween::FadeGraphic(h.Get(), 1, kCleanSeconds);
    // Does not wait for the fades, which run on behind the success window.
    Win();
}

// Puts the finished look in place at once, without fades, count or success window.
void Game4_GTHT_HB::ShowCleaned() {
    for (auto& h : allCleanBefore)
        if (engine::Image* dirty = h.Get()) {
            dirty->SetRaycastTarget(false);
            dirty->SetAlpha(kDirtyAlpha);
        }
    for (auto& h : allCleanAfter)
        if (engine::Image* clean = h.Get()) clean->SetAlpha(1);
}

QV_COMPONENT(Game4_GTHT_HB);
