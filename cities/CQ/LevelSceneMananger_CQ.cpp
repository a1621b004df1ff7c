/*
 * Keeps one integer in the city's level record as decimal text: SetData writes through
 * LevelInfoStore, while GetData parses the text already held in levelStr.
 */
#include "cities/CQ/LevelSceneMananger_CQ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"

void LevelSceneMananger_CQ::Describe(engine::Fields<LevelSceneMananger_CQ>& f) {
    f.Base<LevelSceneMananger>();
}

void LevelSceneMananger_CQ::SetData(int clickCount) {
    LevelInfoStore::Set(levelID, kClickCountKey, std::to_string(clickCount));
}

int LevelSceneMananger_CQ::GetData() const {
    return ReadCount(levelStr);
}

int LevelSceneMananger_CQ::ReadCount(std::string_view levelText) {
    if (levelText.empty()) return 0;
    engine::JsonResult<engine::JsonValue> parsed = engine::JsonValue::Parse(std::string(levelText));
    // A text that is no object reads as a missing map: the default, logged.
    const engine::JsonValue map = parsed.ok ? std::move(parsed.value) : engine::JsonValue();
    const int count = PXUtils::DicToInt(map, kClickCountKey, -1);
    engine::Log::Info("clickCount:" + std::to_string(count));
    // A record without the key comes back as -1 and becomes 0. A stored -1 also reads as 0, but
    // other negative values pass through unchanged.
    return count == -1 ? 0 : count;
}

QV_COMPONENT(LevelSceneMananger_CQ);
