/*
 * Runs the gas bar's panel on its task's state. Opening refills the bar to its start and offers
 * the skip, a skip ad stops the drain through the task's isStart, and a skip closes the panel
 * before the task does its own part.
 */
#include "cities/QH/Game5_JB.h"

#include <utility>

#include "cities/QH/AT_IssueTask_JB_QH.h"
#include "engine/content/ComponentTypes.h"

void Game5_JB::Describe(engine::Fields<Game5_JB>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &Game5_JB::skipButton);
    f.Field("aT_IssueTask_JB_QH", &Game5_JB::aT_IssueTask_JB_QH);
}

AT_TaskBase* Game5_JB::PanelTask() const {
    return aT_IssueTask_JB_QH.Get();
}

void Game5_JB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get())
        task->SetFill(AT_IssueTask_JB_QH::GasBar::kStart);
    OfferSkip(CanSkip());
}

void Game5_JB::HoldForSkipAd(bool held) {
    AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get();
    if (!task) return;
    if (held) {
        // Remembered so that a drain that stood still before the ad does not start after it.
        drainWasRunning_ = task->isStart;
        task->isStart = false;
    } else if (task->IsLive()) {
        // Only a live task gets its drain back; one that ended during the ad stays stopped.
        task->isStart = drainWasRunning_;
    }
}

void Game5_JB::SkipGame() {
    HideSkip();
    CloseWindow();
    if (AT_IssueTask_JB_QH* task = aT_IssueTask_JB_QH.Get()) task->SkipGame();
}

QV_COMPONENT(Game5_JB);
