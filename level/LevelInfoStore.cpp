/*
 * Reads and writes single members of a city's JSON record, which is held as text in the save
 * model. Each call fetches the level data, parses the whole text and looks up or changes one
 * member; writers then dump the whole object back into the same level data. No parsed copy is kept
 * between calls, so a read sees the latest write at the price of a parse. Writing to storage is
 * left to the save model.
 */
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
    // The pointer leads to the save model's own level data, which is why assigning levelInfo in
    // Write is enough to change the record.
    return data->BaseIDGetLevelData(cityId);
}

// One line per broken record text, not one per read: places read their
// flags every start, and the same damage would flood the log.
void LogBroken(int cityId, const std::string& text, const std::string& why) {
    static std::string lastLogged;
    // The line break keeps city and text apart: without it, city 1 with text "2x" and city 12 with
    // text "x" would give the same mark.
    std::string mark = std::to_string(cityId) + "\n" + text;
    // Only the latest mark is remembered, so two broken records read in turn are logged each time.
    if (mark == lastLogged) return;
    lastLogged = std::move(mark);
    Log::Error("关卡记录无法解析，按空记录处理 城市ID:" + std::to_string(cityId) + " " + why);
}

// The record as an object; an empty object when empty or broken.
JsonValue ParseRecord(int cityId, const std::string& text) {
    // Empty text means nothing has been stored yet, which is normal and therefore not logged.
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
    // A member of a local is not moved implicitly on return; without std::move the whole tree
    // would be copied.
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

namespace {

// Parses the record, keeps the other members as the store holds them (with
// `asTexts` numbers, booleans and objects as their text) and stores
// `change`'s result.
template <class Change>
void Write(int cityId, Change change, bool asTexts = true) {
    LevelDataPtr level = Record(cityId);
    if (!level) return;
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    // Conversion runs before the change, so the new member keeps the kind its writer gave it.
    // Setting "c" to "x" on {"a":3,"b":[1]} turns a into "3" and leaves b alone; with asTexts
    // false, a stays 3. GetInt reads both forms.
    if (JsonValue::Object* members = record.ObjectIf(); members && asTexts)
        for (auto& [name, member] : *members)
            if (!member.IsString() && !member.IsArray() && !member.IsNull())
                member = JsonValue(member.ToText());
    change(record);
    // A broken record was parsed as an empty object, so this replaces the damaged text with an
    // object holding just the change.
    level->levelInfo = record.Dump();
}

}  // namespace

void Set(int cityId, std::string_view key, std::string_view value) {
    Write(cityId, [&](JsonValue& record) { record.Set(key, JsonValue(value)); });
}

std::optional<std::vector<std::string>> GetList(int cityId, std::string_view key) {
    LevelDataPtr level = Record(cityId);
    if (!level) return std::nullopt;
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    const JsonValue* value = record.Find(key);
    const JsonValue::Array* entries = value ? value->ArrayIf() : nullptr;
    if (!entries) return std::nullopt;
    std::vector<std::string> items;
    items.reserve(entries->size());
    for (const JsonValue& entry : *entries) items.push_back(entry.ToText());
    return items;
}

void SetList(int cityId, std::string_view key, const std::vector<std::string>& items) {
    JsonValue list = JsonValue::MakeArray();
    for (const std::string& item : items) list.ArrayIf()->push_back(JsonValue(item));
    // Moving the list out is allowed because Write calls the change at most once.
    Write(cityId, [&](JsonValue& record) { record.Set(key, std::move(list)); });
}

void SetNull(int cityId, std::string_view key) {
    Write(cityId, [&](JsonValue& record) { record.Set(key, JsonValue()); });
}

void Remove(int cityId, std::string_view key) {
    LevelDataPtr level = Record(cityId);
    // The check comes first because Write would turn other members into texts even if nothing was
    // erased. A broken record contains no key, so its text also stays untouched.
    if (!level || !ParseRecord(cityId, level->levelInfo).Contains(key)) return;
    Write(cityId, [&](JsonValue& record) { record.Erase(key); });
}

namespace {

// A number, or a text that parses as one; nullopt (logged) otherwise.
std::optional<int> IntOf(int cityId, std::string_view key, const JsonValue& value) {
    engine::JsonResult<int32_t> number;
    // Other kinds skip ToInt and leave the result in its default state, which has to count as not
    // ok for the warning below to catch them.
    if (value.IsNumber() || value.IsString()) number = value.ToInt();
    if (!number.ok) {
        Log::Warning("关卡记录成员不是整数 城市ID:" + std::to_string(cityId) + " " +
                     std::string(key) + ":" + value.ToText());
        return std::nullopt;
    }
    return number.value;
}

}  // namespace

std::optional<int> GetInt(int cityId, std::string_view key) {
    LevelDataPtr level = Record(cityId);
    if (!level) return std::nullopt;
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    const JsonValue* value = record.Find(key);
    if (!value) return std::nullopt;
    return IntOf(cityId, key, *value);
}

std::optional<std::vector<int>> GetIntList(int cityId, std::string_view key) {
    LevelDataPtr level = Record(cityId);
    if (!level) return std::nullopt;
    JsonValue record = ParseRecord(cityId, level->levelInfo);
    const JsonValue* value = record.Find(key);
    const JsonValue::Array* entries = value ? value->ArrayIf() : nullptr;
    if (!entries) return std::nullopt;
    std::vector<int> values;
    values.reserve(entries->size());
    for (const JsonValue& entry : *entries) {
        std::optional<int> v = IntOf(cityId, key, entry);
        // One bad entry rejects the whole list, so positions never shift: [1,"2"] gives 1 and 2,
        // while [1,true,3] gives nullopt and not 1 and 3.
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

void SetIntList(int cityId, std::string_view key, const std::vector<int>& values) {
    JsonValue list = JsonValue::MakeArray();
    for (int v : values) list.ArrayIf()->push_back(JsonValue(v));
    Write(
        cityId, [&](JsonValue& record) { record.Set(key, std::move(list)); }, false);
}

void SetInt(int cityId, std::string_view key, int value) {
    Write(
        cityId, [&](JsonValue& record) { record.Set(key, JsonValue(value)); }, false);
}

}  // namespace LevelInfoStore
