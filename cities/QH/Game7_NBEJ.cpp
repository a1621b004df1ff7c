/*
 * Opens the experiments' panel and passes a skip on to its task. The panel keeps no progress
 * itself and asks the task at each opening whether the skip can be offered.
 */
#include "cities/QH/Game7_NBEJ.h"

#include <utility>

#include "cities/QH/AT_IssueTask_NBEJ_QH.h"
#include "engine/content/ComponentTypes.h"

void Game7_NBEJ::Describe(engine::Fields<Game7_NBEJ>& f) {
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &Game7_NBEJ::skipButton);
    f.Field("aT_IssueTask_NBEJ_QH", &Game7_NBEJ::aT_IssueTask_NBEJ_QH);
}

AT_TaskBase* Game7_NBEJ::PanelTask() const {
    return aT_IssueTask_NBEJ_QH.Get();
}

bool Game7_NBEJ::CanSkip() const {
    const AT_IssueTask_NBEJ_QH* task = aT_IssueTask_NBEJ_QH.Get();
    // The skip follows the same condition as a pick, and a missing task rules it out.
    return task && task->CanPick();
}

void Game7_NBEJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void Game7_NBEJ::SkipGame() {
    HideSkip();
    // The panel does not close itself here; the task takes over from this call.
    if (AT_IssueTask_NBEJ_QH* task = aT_IssueTask_NBEJ_QH.Get()) task->SkipGame();
}

QV_COMPONENT(Game7_NBEJ);
