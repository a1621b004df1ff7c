/*
 * Stores two counters in the level's record and reads them back. Both pairs of setter and getter
 * run through Write and Read and differ only in their key.
 */
#include "cities/QH/LevelSceneMananger_QH.h"

#include <optional>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"

void LevelSceneMananger_QH::Describe(engine::Fields<LevelSceneMananger_QH>& f) {
    f.Base<LevelSceneMananger>();
}

void LevelSceneMananger_QH::Write(std::string_view key, int value) {
    if (levelStr.empty())
        LevelInfoStore::Set(levelID, key, std::to_string(value));
    else
        LevelInfoStore::SetInt(levelID, key, value);
    // Read takes an empty levelStr for a missing record, so without this a getter called right
    // after the first write would still give kNone.
    ReadData();
}

int LevelSceneMananger_QH::Read(std::string_view key) const {
    if (levelStr.empty()) {
        engine::Log::Info("字符串为空");
        return kNone;
    }
    return LevelInfoStore::GetInt(levelID, key).value_or(kNone);
}

void LevelSceneMananger_QH::SetData(int showTimes) {
    Write(kShowTimesKey, showTimes);
}

int LevelSceneMananger_QH::GetData() const {
    return Read(kShowTimesKey);
}

void LevelSceneMananger_QH::SetData1(int testTimes) {
    Write(kTestTimesKey, testTimes);
}

int LevelSceneMananger_QH::GetData1() const {
    return Read(kTestTimesKey);
}

QV_COMPONENT(LevelSceneMananger_QH);
