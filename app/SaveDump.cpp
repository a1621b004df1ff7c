/*
 * Both dumps end in DumpAt, which takes a parsed document and writes either all of it or the one
 * member a path names. DumpSave gets its JSON text from the live DataManager, while DumpFileSave
 * picks it out of the records of the file on disk, so the two can differ until the model is
 * written. A step that fails puts its reason under "error" and returns false.
 */
#include "app/SaveDump.h"

#include <optional>

#include "data/DataManager.h"
#include "data/UserFileData.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/script/ScriptRunner.h"

namespace {

// The whole document, or the member at args[0].
bool DumpAt(const engine::JsonValue& doc, const std::vector<std::string>& args,
            engine::JsonValue& out) {
    if (args.empty()) {
        out.Set("save", doc);
        return true;
    }
    const engine::JsonValue* at = &doc;
    const std::string& path = args[0];
    // Takes one key per turn: "a/b" gives "a", then "b", and start = 4 passes the size 3 and ends
    // the walk. An empty path still runs once with an empty key, so it does not mean the whole
    // document.
    for (size_t start = 0; at && start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string key = path.substr(start, end - start);
        start = end + 1;
        if (const auto* list = at->ArrayIf()) {
            double i = 0;
            std::string why;
            // Converted to double before the subtraction: an empty list gives -1, a range with no
            // index in it, where size_t would wrap round.
            const double last = static_cast<double>(list->size()) - 1;
            at = engine::ScriptRunner::ReadNumber(key, {"index", 0, last, true}, i, why)
                     ? &(*list)[static_cast<size_t>(i)]
                     : nullptr;
        } else {
            at = at->Find(key);
        }
    }
    // Set before the outcome is known, so a failed lookup names its path too.
    out.Set("path", path);
    if (!at) {
        out.Set("error", "no save member at this path");
        return false;
    }
    out.Set("value", *at);
    return true;
}

bool Fail(engine::JsonValue& out, const char* why) {
    out.Set("error", why);
    return false;
}

}  // namespace

bool DumpSave(const std::vector<std::string>& args, engine::JsonValue& out) {
    DataManager* dm = DataManager::Instance();
    if (!dm) return Fail(out, "no save model is loaded");
    auto parsed = engine::JsonValue::Parse(dm->GetAllDataJson());
    if (!parsed) return Fail(out, "the save model did not write as JSON");
    return DumpAt(parsed.value, args, out);
}

bool DumpFileSave(const std::vector<std::string>& args, engine::JsonValue& out) {
    const std::filesystem::path file = engine::DataFolder::Get() / UserFileData::kFileName;
    engine::FileSystem& fs = engine::FileSystem::Default();
    // Only a regular file of a save's size is opened, as the store does.
    const engine::FileSystem::Info info = fs.Stat(file);
    if (info.kind == engine::FileSystem::Info::Kind::Missing)
        return Fail(out, "there is no save file");
    if (info.kind != engine::FileSystem::Info::Kind::Regular ||
        info.size > UserFileData::kMaxFileBytes)
        return Fail(out, "the save file is not a regular file of a save's size");
    std::optional<std::string> text = fs.ReadAll(file);
    if (!text) return Fail(out, "the save file could not be read");
    auto records = UserFileData::Parse(*text);
    if (!records) return Fail(out, "the save file is damaged (a record marker is missing)");
    const std::string* model = nullptr;
    // There is no break, so the last record under this key wins. The pointer is into records,
    // which must stay alive until the parse below.
    for (const auto& [key, value] : *records)
        if (key == LocalSaveStruct::kClassName) model = &value;
    if (!model) return Fail(out, "the save file holds no save model");
    auto parsed = engine::JsonValue::Parse(*model);
    if (!parsed) return Fail(out, "the save file's model is not JSON");
    return DumpAt(parsed.value, args, out);
}
