#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qvdev {

// The uploaded saves, one file per player in one folder
// (<folder>/<playerId>.json), each replaced atomically by the next upload.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path folder);

    // A player id names a file, so only 1 to 64 of [A-Za-z0-9_-] are
    // accepted: no separator, no dot, nothing that could leave the folder.
    static bool IsValidPlayerId(std::string_view playerId);

    // Keeps `saveText` as the player's copy. False with `why` on an invalid
    // id or a failed write (the previous copy then stays).
    bool Store(std::string_view playerId, std::string_view saveText, std::string& why);

    // The player's last upload; null when there is none (or the id is
    // invalid).
    std::optional<std::string> Load(std::string_view playerId) const;

private:
    std::filesystem::path folder_;
};

}  // namespace qvdev
