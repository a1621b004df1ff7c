/*
 * Runs the lock from tap to win: a wheel's button calls OnCLick, which advances that wheel's entry
 * in startIndex, redraws it and compares the whole array with rightIndex. A match and a skip both
 * end in GameSuc, which completes the task only in the callback handed to the win step. A failure
 * signalled by the task arrives through the hook set in OnCreate.
 */
#include "cities/XA/Game1_CB_XA.h"

#include "cities/XA/AT_Task1_CB_XA.h"
#include "cities/XA/Game1_CB_Nums_XA.h"
#include "cities/XA/XASteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"

using nodesteps::At;

void Game1_CB_XA::Describe(engine::Fields<Game1_CB_XA>& f) {
    using T = Game1_CB_XA;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("nums", &T::nums);
    f.Field("sp", &T::sp);
    f.Field("skipBtn", &T::skipBtn);
    f.Method("Z_Skip", &T::Z_Skip);
}

AT_TaskBase* Game1_CB_XA::PanelTask() const {
    return task.Get();
}

bool Game1_CB_XA::CanSkip() const {
    return !opened_ && BaseGamePanel::CanSkip();
}

void Game1_CB_XA::OnCreate() {
    BaseGamePanel::OnCreate();
    if (AT_Task1_CB_XA* t = task.Get()) t->onGameFail = engine::Guard(this, [this] { GameFail(); });
}

void Game1_CB_XA::InitPanel() {
    for (int i = 0; i < static_cast<int>(nums.size()); ++i)
        if (Game1_CB_Nums_XA* wheel = At(nums, i))
            wheel->Init(engine::Guard(this, [this](int w) { OnCLick(w); }), i);
    nodesteps::SetShown(skipBtn, !TaskOver());
}

void Game1_CB_XA::ShowWheel(int index) {
    const int symbol = startIndex[static_cast<size_t>(index)];
    // A symbol with no sprite in sp leaves the old image standing, though startIndex has already
    // moved on.
    if (Game1_CB_Nums_XA* wheel = At(nums, index); wheel && symbol < static_cast<int>(sp.size()))
        wheel->SetImage(sp[static_cast<size_t>(symbol)]);
}

void Game1_CB_XA::OnCLick(int index) {
    // The lock takes no taps once it has opened: a second combination
    // would complete the task twice.
    if (opened_ || index < 0 || index >= kWheels) return;
    int& symbol = startIndex[static_cast<size_t>(index)];
    // Symbols run from 0 to 8 and wrap: a wheel at 0 needs six taps to show 6, and one tap too
    // many costs eight more.
    if (++symbol > kSymbols - 1) symbol = 0;
    ShowWheel(index);
    if (IsEqual()) GameSuc();
}

bool Game1_CB_XA::IsEqual() const {
    return startIndex == rightIndex;
}

void Game1_CB_XA::GameSuc() {
    // Set before the win step starts, so that taps and the skip are already refused while its
    // callback is pending.
    opened_ = true;
    HideSkip();
    xasteps::Win(PanelTask(), engine::Guard(this, [this] {
                     CompletePanelTask();
                     CloseWindow();
                 }));
}

void Game1_CB_XA::GameFail() {
    HideSkip();
    if (IsOpen()) CloseWindow();
}

void Game1_CB_XA::ADCallBack(bool watched) {
    if (watched) SkipGame();
}

void Game1_CB_XA::SkipGame() {
    startIndex = rightIndex;
    for (int i = 0; i < kWheels; ++i) ShowWheel(i);
    GameSuc();
}

QV_COMPONENT(Game1_CB_XA);
