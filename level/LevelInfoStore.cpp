#include "level/LevelInfoStore.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"

using engine::JsonValue;
using engine::Log;

namespace {

LevelDataPtr Record(int cityId) {
    DataManager* data = DataManager::Instance();
    if (!data) {
        Log::Error("LevelInfoStore: 没有存档管理 城市ID:" + std::to_string(cityId));
        return nullptr;
    }
    return data->BaseIDGetLevelData(cityId);
}

// One line per broken record text, not one per read: places read their
// flags every start, and the same damage would flood the log.
void LogBroken(int cityId, const std::string& text, const std::string& why) {
    static std::string lastLogged;
    std::string mark = std::to_string(cityId) + "\n" + text;
    if (mark == lastLogged) return;
    lastLogged = std::move(mark);
    Log::Error("关卡记录无法解析，按空记录处理 城市ID:" + std::to_string(cityId) + " " + why);
}

// The record as an object; an empty object when empty or broken.
JsonValue ParseRecord(int cityId, const std::string& text) {
    if (text.empty()) return JsonValue::MakeObject();
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed.ok) {
        LogBroken(cityId, text, parsed.error);
        return JsonValue::MakeObject();
    }
    if (!parsed.value.IsObject()) {
        LogBroken(cityId, text, "不是对象");
        return JsonValue::MakeObject();
    }
    return std::move(parsed.value);
}

}  // namespace

namespace LevelInfoStore {

std::string Get(int cityId, std::string_view key) {
    LevelDataPtr level = Record(cityId);
    if (!level) return {};
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    const JsonValue* value = record.Find(key);
    return value ? value->ToText() : std::string();
}

bool GetBool(int cityId, std::string_view key) {
    std::string v = Get(cityId, key);
    return v == "1" || v == "true" || v == "True";
}

void Set(int cityId, std::string_view key, std::string_view value) {
    LevelDataPtr level = Record(cityId);
    if (!level) return;
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    // The record is an object of texts: members written otherwise are kept
    // as their text.
    if (JsonValue::Object* members = record.ObjectIf())
        for (auto& [name, member] : *members)
            if (!member.IsString()) member = JsonValue(member.ToText());
    record.Set(key, JsonValue(value));
    level->levelInfo = record.Dump();
}

}  // namespace LevelInfoStore
