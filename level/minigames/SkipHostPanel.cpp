/*
 * Offers the hosted task's skip after the base opening, judged afresh each time, and hides it
 * before skipping.
 */
#include "level/minigames/SkipHostPanel.h"

#include <utility>

void SkipHostPanel::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_PanelGameTask* task = hostedTask.Get();
    OfferSkip(task && task->IsGameLive());
}

void SkipHostPanel::SkipGame() {
    HideSkip();
    if (AT_PanelGameTask* task = hostedTask.Get()) task->Skip();
}
