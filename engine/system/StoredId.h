#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;

// A random identifier made once and kept in a file, so it stays the same
// across runs (the device id, the desktop SDK's guest login). Ids are 32
// lowercase hex digits. The id itself is never logged.
class StoredId {
public:
    // The id kept in `file`. A missing file, or one that does not hold a
    // valid id, gets a new id written to it (atomically). A failed write is
    // logged and the new id is still returned for this run. `what` names the
    // id in log lines ("device id").
    static std::string LoadOrCreate(const std::filesystem::path& file, FileSystem& fs,
                                    std::string_view what);
    static std::string MakeRandom();
    static bool IsValid(std::string_view id);
};

}  // namespace engine
