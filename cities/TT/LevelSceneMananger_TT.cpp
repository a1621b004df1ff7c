/*
 * Forwards level-ready actions to the base manager unchanged, moving the callback along instead of
 * copying it.
 */
#include "cities/TT/LevelSceneMananger_TT.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

void LevelSceneMananger_TT::Describe(engine::Fields<LevelSceneMananger_TT>& f) {
    f.Base<LevelSceneMananger>();
}

void LevelSceneMananger_TT::AddLevelCommomHandel(std::function<void()> action) {
    LevelSceneMananger::AddLevelCommomHandel(std::move(action));
}

QV_COMPONENT(LevelSceneMananger_TT);
