/*
 * Keeps one JSON file per player id. Store and Load both check the id before building a path from
 * it, and both derive the same file name, so a load finds what the last successful store wrote.
 */
#include "tools/devserver/SaveStore.h"

#include "tools/devserver/DevFiles.h"

namespace qvdev {

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

bool SaveStore::IsValidPlayerId(std::string_view playerId) {
    if (playerId.empty() || playerId.size() > 64) return false;
    for (char c : playerId) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool SaveStore::Store(std::string_view playerId, std::string_view saveText, std::string& why) {
    if (!IsValidPlayerId(playerId)) {
        why = "invalid player id";
        return false;
    }
    std::error_code ec;
    // Runs at every store, so a folder deleted meanwhile comes back; one that already exists is no
    // error. Load creates nothing.
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        why = "cannot create the save folder: " + ec.message();
        return false;
    }
    return WriteFileAtomic(folder_ / (std::string(playerId) + ".json"), saveText, why);
}

std::optional<std::string> SaveStore::Load(std::string_view playerId) const {
    if (!IsValidPlayerId(playerId)) return std::nullopt;
    return ReadWholeFile(folder_ / (std::string(playerId) + ".json"));
}

}  // namespace qvdev
