/*
 * Ties the lineup task to its panel: opening runs the base opening, then shuffles if this is still
 * due, then offers the skip for a live game, and closing hides the skip.
 */
#include "cities/JL/Game1_THG_JL.h"

#include <utility>

#include "cities/JL/AT_IssueTask_THG_JL.h"
#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void Game1_THG_JL::Describe(engine::Fields<Game1_THG_JL>& f) {
    using T = Game1_THG_JL;
    f.Base<BaseGamePanel>();
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_THG_JL", &T::aT_IssueTask_THG_JL);
}

AT_TaskBase* Game1_THG_JL::PanelTask() const {
    return aT_IssueTask_THG_JL.Get();
}

void Game1_THG_JL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    AT_IssueTask_THG_JL* task = aT_IssueTask_THG_JL.Get();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // The flag drops only when a shuffle really happens, so an opening without a task or level
    // leaves it set for a later one.
    if (isFirstOpenPanel && task && level && !level->BaseIDGetAchieveIsComplete(kSlot)) {
        task->UpsetOrdors();
        isFirstOpenPanel = false;
    }
    OfferSkip(task && task->IsGameLive());
}

void Game1_THG_JL::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

QV_COMPONENT(Game1_THG_JL);
