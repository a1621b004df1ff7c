#include "cities/TJ/LevelSceneMananger_TJ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"

void LevelSceneMananger_TJ::Describe(engine::Fields<LevelSceneMananger_TJ>& f) {
    f.Base<LevelSceneMananger>();
}

void LevelSceneMananger_TJ::SetData(int playTimes) {
    LevelInfoStore::Set(levelID, kPlayTimesKey, std::to_string(playTimes));
}

int LevelSceneMananger_TJ::GetData() {
    if (!loadedPlayTimes_) {
        // The record has not been written in this visit yet: it is still the
        // text read at load (levelStr).
        if (levelStr.empty()) {
            engine::Log::Info("字符串为空");
            loadedPlayTimes_ = -1;
        } else {
            loadedPlayTimes_ = LevelInfoStore::GetInt(levelID, kPlayTimesKey).value_or(-1);
        }
    }
    return *loadedPlayTimes_;
}

QV_COMPONENT(LevelSceneMananger_TJ);
