/*
 * At start, hands the level manager a callback that invokes the calls wired to onLevelReady;
 * without a manager it logs an error and registers nothing.
 */
#include "cities/TJ/LevelLoadCalls_TJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void LevelLoadCalls_TJ::Describe(engine::Fields<LevelLoadCalls_TJ>& f) {
    f.Field("onLevelReady", &LevelLoadCalls_TJ::onLevelReady);
}

void LevelLoadCalls_TJ::OnStart() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        engine::Log::Error("LevelLoadCalls_TJ: 没有关卡管理器");
        return;
    }
    level->AddLevelCommomHandel(engine::Guard(this, [this] { onLevelReady.Invoke(); }));
}

QV_COMPONENT(LevelLoadCalls_TJ);
