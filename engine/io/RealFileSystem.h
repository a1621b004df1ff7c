/*
 * Puts the FileSystem interface on the real disk, with no data members here, so no call depends on
 * an earlier one.
 */
#pragma once

#include "engine/io/FileSystem.h"

namespace engine {

// FileSystem over POSIX calls and std::filesystem.
class RealFileSystem final : public FileSystem {
public:
    bool Exists(const Path& path) const override;
    std::optional<std::string> ReadAll(const Path& path) const override;
    bool WriteAll(const Path& path, std::string_view bytes) override;
    bool WriteAllSynced(const Path& path, std::string_view bytes) override;
    bool Rename(const Path& from, const Path& to) override;
    bool Copy(const Path& from, const Path& to) override;
    bool Delete(const Path& path) override;
    bool CreateDirectory(const Path& path) override;
    // Writes and syncs a temporary file, then renames it over the target, so a failed write leaves
    // the old contents.
    bool Replace(const Path& path, std::string_view bytes) override;
};

}  // namespace engine
