// A city's level record text as the save holds it, read and written by the
// place code's record store.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "fuzz/support/FuzzSupport.h"
#include "level/LevelInfoStore.h"

namespace {

constexpr int kCity = 6;

// The record's members the store keeps as they are: texts, lists, nulls.
std::vector<std::pair<std::string, engine::JsonValue>> Kept(const std::string& text,
                                                            std::string_view except) {
    // Numbers, booleans and objects are left out, so a write may change those unnoticed. Text that
    // does not parse, or is no object, gives an empty list; CheckKept then asks only that the
    // write left an object.
    std::vector<std::pair<std::string, engine::JsonValue>> kept;
    engine::JsonResult<engine::JsonValue> parsed = engine::JsonValue::Parse(text);
    const engine::JsonValue::Object* members = parsed.ok ? parsed.value.ObjectIf() : nullptr;
    if (!members) return kept;
    for (const auto& [name, member] : *members)
        if (name != except && (member.IsString() || member.IsArray() || member.IsNull()))
            kept.emplace_back(name, member);
    return kept;
}

void CheckKept(const std::string& record,
               const std::vector<std::pair<std::string, engine::JsonValue>>& before) {
    engine::JsonResult<engine::JsonValue> parsed = engine::JsonValue::Parse(record);
    FUZZ_CHECK(parsed.ok && parsed.value.IsObject(), "a write left a record that is no object");
    // Members are looked up by name, so a write may reorder the record or add members, but not
    // drop or alter a listed one.
    for (const auto& [name, member] : before) {
        const engine::JsonValue* now = parsed.value.Find(name);
        FUZZ_CHECK(now && *now == member, "a write changed another member: " + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    const std::string text(qvfuzz::Text(data, size));
    // Made once and never freed, in this order: the data path must point at the temporary folder
    // before the model is created, and the node needs a running engine.
    static qvfuzz::DataFolder* folder = new qvfuzz::DataFolder();
    static engine::HeadlessDriver* driver = new engine::HeadlessDriver();
    static DataManager* dm = engine::Node::Create("DataManager")->AddComponent<DataManager>();
    (void)folder;
    (void)driver;
    // A reference into the model, so the checks below see the store's writes without fetching the
    // record again.
    std::string& record = dm->BaseIDGetLevelData(kCity)->levelInfo;
    record = text;

    // Reads never change the record.
    (void)LevelInfoStore::Get(kCity, "door");
    (void)LevelInfoStore::GetBool(kCity, "door");
    (void)LevelInfoStore::GetList(kCity, "Grid");
    FUZZ_CHECK(record == text, "a read changed the record");

    // Taken before the write, because the record changes in place.
    auto before = Kept(record, "door");
    LevelInfoStore::Set(kCity, "door", "True");
    CheckKept(record, before);
    FUZZ_CHECK(LevelInfoStore::GetBool(kCity, "door"), "the text written does not read back");

    // Taken afresh, so the list is checked against the record as Set left it.
    before = Kept(record, "Grid");
    // The leading zero shows whether items stay texts: "05" read back through a number would be
    // "5".
    const std::vector<std::string> grid = {"34", "05"};
    LevelInfoStore::SetList(kCity, "Grid", grid);
    CheckKept(record, before);
    FUZZ_CHECK(LevelInfoStore::GetList(kCity, "Grid") == grid, "the list does not read back");

    before = Kept(record, "door");
    LevelInfoStore::Remove(kCity, "door");
    CheckKept(record, before);
    FUZZ_CHECK(LevelInfoStore::Get(kCity, "door").empty(), "a removed member still reads");
    return 0;
}
