// The save file's records ("key#value" lines between the start and end
// records), as read at start-up.
#include <string>
#include <utility>
#include <vector>

#include "data/UserFileData.h"
#include "fuzz/support/FuzzSupport.h"

using Records = std::vector<std::pair<std::string, std::string>>;

namespace {

// The start record's value is the store's own and never written from it.
Records Stored(Records r) {
    std::erase_if(r, [](const auto& kv) { return kv.first == UserFileData::dataStartKey; });
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    const std::string_view text = qvfuzz::Text(data, size);

    // What reads writes back the same: parse -> serialize -> parse.
    std::optional<Records> records = UserFileData::Parse(text);
    if (records) {
        const std::string written = UserFileData::Serialize(*records);
        std::optional<Records> again = UserFileData::Parse(written);
        FUZZ_CHECK(again, "a serialized store does not parse");
        FUZZ_CHECK(Stored(*again) == Stored(*records), "records changed on the way back");
        FUZZ_CHECK(UserFileData::Serialize(*again) == written, "the text changed on the way back");
    }

    // The same bytes as the save file of a new run.
    qvfuzz::DataFolder folder;
    folder.Write(UserFileData::kFileName, text);
    UserFileData& store = UserFileData::GetInstance();
    const std::string_view bom = "\xEF\xBB\xBF";
    std::optional<Records> loaded =
        UserFileData::Parse(text.starts_with(bom) ? text.substr(bom.size()) : text);
    if (loaded) {
        for (const auto& [key, value] : *loaded)
            FUZZ_CHECK(store.GetStringForKey(key, "\x01missing") == value, "a record was lost");
        FUZZ_CHECK(folder.Read(UserFileData::kFileName) == std::string(text),
                   "reading changed the save file");
    } else {
        // A refused file is kept whole somewhere in the folder, never lost.
        bool kept = folder.Read(UserFileData::kFileName) == std::string(text);
        for (int n = 1; n <= 3 && !kept; ++n)
            kept =
                folder.Read("userdatar.damaged-" + std::to_string(n) + ".dat") == std::string(text);
        FUZZ_CHECK(kept, "a refused save file was not kept");
        FUZZ_CHECK(store.GetAllKey().empty(), "a refused save file left records");
    }
    return 0;
}
