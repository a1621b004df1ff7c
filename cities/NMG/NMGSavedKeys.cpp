/*
 * Reads and writes single members of one city's level record. Each read fetches the record text
 * and parses it again through Record, and Find, GetJson and GetCount build on that. Writes go
 * through LevelInfoStore under the same city.
 */
#include "cities/NMG/NMGSavedKeys.h"

#include <charconv>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "foundation/PXUtils.h"
#include "level/LevelInfoStore.h"

using engine::JsonValue;

namespace {

std::string RecordText() {
    DataManager* data = DataManager::Instance();
    LevelDataPtr level = data ? data->BaseIDGetLevelData(NMGSavedKeys::kRecordCity) : nullptr;
    return level ? level->levelInfo : std::string();
}

// The parsed record; nullopt for an empty one. A broken record reads as an
// object without members.
std::optional<JsonValue> Record() {
    std::string text = RecordText();
    if (text.empty()) return std::nullopt;
    PXUtils::DLog(text);
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed.ok || !parsed.value.IsObject()) {
        engine::Log::Warning("NMGSavedKeys: 城市0的关卡记录无法解析");
        // An object, not nullopt, keeps a broken record apart from an empty one: GetCount gives 0
        // for the first and 1 for the second.
        return JsonValue::MakeObject();
    }
    // The move avoids copying the parsed tree, as a member of a local is not moved implicitly.
    return std::move(parsed.value);
}

bool ParseInt(std::string_view part, int& out) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // std::from_chars does not accept a leading plus sign.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, out);
    // The whole part has to be used up, so "12a" fails rather than reading as 12.
    return ec == std::errc() && ptr == end && !part.empty();
}

}  // namespace

namespace NMGSavedKeys {

std::optional<std::string> Find(std::string_view key) {
    std::optional<JsonValue> record = Record();
    if (!record || !record->Contains(key)) return std::nullopt;
    return PXUtils::DicToString(*record, key);
}

std::optional<std::vector<int>> GetJson(std::string_view key, size_t maxEntries) {
    std::optional<std::string> text = Find(key);
    if (!text) return std::nullopt;
    std::vector<int> values;
    std::string_view rest = *text;
    // "3/0/x/5" gives {3, 0}, and with maxEntries 1 just {3}. A member with empty text gives an
    // empty list, not nullopt.
    while (values.size() < maxEntries) {
        size_t cut = rest.find('/');
        int value = 0;
        if (!ParseInt(rest.substr(0, cut), value)) break;
        values.push_back(value);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return values;
}

int GetCount(std::string_view key) {
    std::optional<JsonValue> record = Record();
    if (!record) return 1;
    return PXUtils::DicToInt(*record, key, 0);
}

void InitAndSendJson(std::string_view key, std::string_view value) {
    // Find also returns nullopt for an empty or broken record, so the value is stored in those
    // cases too.
    if (Find(key)) return;
    LevelInfoStore::Set(kRecordCity, key, value);
}

void SetJson(std::string_view key, std::string_view value) {
    LevelInfoStore::Set(kRecordCity, key, value);
}

}  // namespace NMGSavedKeys
