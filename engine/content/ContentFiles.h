#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file operations for the content workers. They never log (the log
// belongs to the main thread); a failure comes back as a short reason for
// the main thread to log.
class ContentFiles {
public:
    using Path = std::filesystem::path;

    static std::optional<std::string> Read(const Path& path, std::string& why);
    // Size of a regular file; empty when it is missing or not a file.
    static std::optional<uint64_t> SizeOf(const Path& path);
    // Writes a temporary file next to `path`, flushes it and renames it over
    // `path`, so readers see the old bytes or the new ones, never a mix.
    // Creates missing parent folders. Not `durable`: not flushed to the disk
    // before the rename, for a file whose loss in a crash costs nothing.
    static bool WriteAtomic(const Path& path, std::string_view bytes, std::string& why,
                            bool durable = true);
    // A temporary name next to `path`, unique to this process and thread.
    static Path TempPathFor(const Path& path);
    // Flushes a file written by other means and renames it over `to`.
    static bool CommitTemp(const Path& temp, const Path& to, std::string& why);
    // Missing counts as removed.
    static bool Remove(const Path& path);
};

}  // namespace engine
