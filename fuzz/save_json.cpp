// The save JSON, as read at start-up from the save file's "LocalSaveStruct"
// record and as the server's copy is checked.
#include <string>

#include "data/DataManager.h"
#include "data/LocalSaveStruct.h"
#include "data/SaveJson.h"
#include "data/UserFileData.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Node.h"
#include "engine/json/Fields.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

const std::string& Fresh() {
    static const std::string fresh = engine::ToJson(LocalSaveStruct());
    return fresh;
}

// The model as read, checked to be one the game can write and read again.
void CheckReadBack(const LocalSaveStruct& model) {
    const std::string written = engine::ToJson(model);
    LocalSaveStruct again;
    const engine::FieldErrors errors = ReadSaveJson(written, again);
    FUZZ_CHECK(errors.Empty(), "what was kept does not read back: " + errors.Text());
    FUZZ_CHECK(engine::ToJson(again) == written, "the model changed on the way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    const std::string_view text = qvfuzz::Text(data, size);

    LocalSaveStruct model;
    const engine::FieldErrors errors = ReadSaveJson(text, model);
    FUZZ_CHECK(
        errors.kept.size() <= engine::FieldErrors::kKept && errors.count >= errors.kept.size(),
        "more errors kept than allowed");
    FUZZ_CHECK(errors.Empty() == errors.Text().empty(), "errors without a text");
    if (errors.Unreadable())
        FUZZ_CHECK(engine::ToJson(model) == Fresh(), "a refused save changed the model");
    // Whatever read, values out of their ranges included, was held to them.
    CheckReadBack(model);

    // The same text as the save of a new run: a save that read with member
    // errors is copied aside whole before anything can be written over it.
    if (text.find("\r\n") != std::string_view::npos) return 0;  // not a record value
    qvfuzz::DataFolder folder;
    // One engine and one model for the whole process; each input reads its
    // own folder.
    static engine::HeadlessDriver* driver = new engine::HeadlessDriver();
    static DataManager* dm = engine::Node::Create("DataManager")->AddComponent<DataManager>();
    (void)driver;
    const std::string file =
        UserFileData::Serialize({{LocalSaveStruct::kClassName, std::string(text)}});
    folder.Write(UserFileData::kFileName, file);
    qvfuzz::DataFolder::ResetStores();  // the model's creation loaded the empty folder
    const std::string loaded = engine::ToJson(dm->GetLocalData(""));
    if (text.empty()) return 0;  // no save: a fresh model
    FUZZ_CHECK(loaded == engine::ToJson(model), "the start-up read differs from the reader");
    const std::optional<std::string> aside = folder.Read("userdatar.damaged-1.dat");
    if (errors.Empty()) {
        FUZZ_CHECK(!aside, "a whole save was copied aside");
        FUZZ_CHECK(folder.Read(UserFileData::kFileName) == file, "reading changed the save file");
    } else {
        FUZZ_CHECK(aside == file, "a damaged save was not kept aside whole");
        if (!errors.Unreadable())
            FUZZ_CHECK(folder.Read(UserFileData::kFileName) == file,
                       "the copy moved the save file");
    }
    return 0;
}
