/*
 * Runs the six-dial lock. `btnIndex` holds the figure each dial shows, with -1 for one not yet
 * turned, and `currentIndex` holds the answer. Taps and the skip both go through ChangeFrgureBtn,
 * which updates the picture and then lets IsGameOver compare all dials.
 */
#include "cities/SH/TC_Game0_YLYMP_SH.h"

#include <utility>

#include "cities/SH/AT_IssueTask_YLYMP_SH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Image.h"

void TC_Game0_YLYMP_SH::Describe(engine::Fields<TC_Game0_YLYMP_SH>& f) {
    using T = TC_Game0_YLYMP_SH;
    f.Base<BaseGamePanel>();
    f.Field("figureSpr", &T::figureSpr);
    f.Field("btns", &T::btns);
    f.Field("aT_IssueTask_YLYMP_SH", &T::aT_IssueTask_YLYMP_SH);
    f.Field("skipButton", &T::skipButton);
}

TC_Game0_YLYMP_SH::TC_Game0_YLYMP_SH() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game0_YLYMP_SH::PanelTask() const {
    return aT_IssueTask_YLYMP_SH.Get();
}

// For the answer 3, 7, 5, 2, 1, 2 this gives 4 + 8 + 6 + 3 + 2 + 3 = 26 taps.
int TC_Game0_YLYMP_SH::TapsToReach(const std::array<int, kDials>& answer) {
    int taps = 0;
    for (int f : answer) taps += f + 1;
    return taps;
}

void TC_Game0_YLYMP_SH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!TaskOver());
    // Reset and wiring happen on the first opening only; a second reset would lose the figures the
    // dials show.
    if (isOne) return;
    isOne = true;
    btnIndex.assign(kDials, -1);
    for (int i = 0; i < static_cast<int>(btns.size()) && i < kDials; ++i)
        if (engine::Button* b = btns[static_cast<size_t>(i)].Get())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ChangeFrgureBtn(i); }));
}

void TC_Game0_YLYMP_SH::ChangeFrgureBtn(int index) {
    if (index < 0 || index >= static_cast<int>(btnIndex.size()) || TaskOver()) return;
    int& f = btnIndex[static_cast<size_t>(index)];
    // Takes -1 to 0 on the first tap, and 9 back to 0.
    f = (f + 1) % 10;
    if (engine::Button* b = btns[static_cast<size_t>(index)].Get())
        if (auto* img = b->GetNode()->GetComponent<engine::Image>();
            img && f < static_cast<int>(figureSpr.size()))
            img->SetSprite(figureSpr[static_cast<size_t>(f)]);
    IsGameOver();
}

void TC_Game0_YLYMP_SH::IsGameOver() {
    // A dial without an entry counts as wrong, so the check fails when `btnIndex` has not been
    // filled yet.
    for (int i = 0; i < kDials; ++i)
        if (i >= static_cast<int>(btnIndex.size()) ||
            btnIndex[static_cast<size_t>(i)] != currentIndex[static_cast<size_t>(i)])
            return;
    for (const auto& h : btns)
        if (engine::Button* b = h.Get()) b->SetInteractable(false);
    if (AT_IssueTask_YLYMP_SH* t = aT_IssueTask_YLYMP_SH.Get()) t->CompleteTask({0, 0, 0});
    CloseWindow();
}

void TC_Game0_YLYMP_SH::SkipGame() {
    // With every dial at -1, which no answer figure equals, the check can pass only at the sixth
    // dial. Dials already right could otherwise complete the task halfway through the loop. It
    // also fills the list if the panel was never opened.
    btnIndex.assign(kDials, -1);
    for (int i = 0; i < kDials; ++i) {
        // One below the answer, so that the turn lands on it: for 3 the dial is set to 2 and
        // turned to 3.
        btnIndex[static_cast<size_t>(i)] = currentIndex[static_cast<size_t>(i)] - 1;
        ChangeFrgureBtn(i);
    }
}

void TC_Game0_YLYMP_SH::OnTaskTimeOut() {
    if (IsOpen()) CloseWindow();
}

QV_COMPONENT(TC_Game0_YLYMP_SH);
