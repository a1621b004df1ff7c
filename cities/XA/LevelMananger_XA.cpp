/*
 * Puts one gate in front of the base manager's panel opening: with isCanOpenOtherTC off, gameID 3
 * is logged and dropped while gameID 2 still reaches the base.
 */
#include "cities/XA/LevelMananger_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void LevelMananger_XA::Describe(engine::Fields<LevelMananger_XA>& f) {
    f.Base<LevelSceneMananger>();
    f.Field("isCanOpenOtherTC", &LevelMananger_XA::isCanOpenOtherTC);
}

void LevelMananger_XA::Click_OpenGamePanel(int gameID) {
    // A tap held back is lost, not queued.
    if (gameID != kAlwaysOpens && !isCanOpenOtherTC) {
        engine::Log::Info("LevelMananger_XA: 面板暂不能打开 GameID:" + std::to_string(gameID));
        return;
    }
    LevelSceneMananger::Click_OpenGamePanel(gameID);
}

QV_COMPONENT(LevelMananger_XA);
