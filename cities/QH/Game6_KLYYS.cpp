/*
 * Opens the equipment choice's panel and passes a skip on to its task. The panel keeps no progress
 * itself: whether the skip is offered is asked of the task at each opening.
 */
#include "cities/QH/Game6_KLYYS.h"

#include <utility>

#include "cities/QH/AT_IssueTask_KLYYS_QH.h"
#include "engine/content/ComponentTypes.h"

void Game6_KLYYS::Describe(engine::Fields<Game6_KLYYS>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &Game6_KLYYS::skipButton);
    f.Field("aT_IssueTask_KLYYS_QH", &Game6_KLYYS::aT_IssueTask_KLYYS_QH);
}

AT_TaskBase* Game6_KLYYS::PanelTask() const {
    return aT_IssueTask_KLYYS_QH.Get();
}

bool Game6_KLYYS::CanSkip() const {
    const AT_IssueTask_KLYYS_QH* task = aT_IssueTask_KLYYS_QH.Get();
    // Without a task there is nothing to skip, so the button is not offered.
    return task && task->CanSkip();
}

void Game6_KLYYS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void Game6_KLYYS::SkipGame() {
    HideSkip();
    // The panel does not close itself here; the task takes over from this call.
    if (AT_IssueTask_KLYYS_QH* task = aT_IssueTask_KLYYS_QH.Get()) task->SkipGame();
}

QV_COMPONENT(Game6_KLYYS);
