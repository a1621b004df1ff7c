#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file operations on full paths. Every failure is logged by the
// implementation and returned as false or nullopt; nothing throws. Build paths
// from names given by game code with DataFolder::Join, which refuses names
// that would leave the folder.
class FileSystem {
public:
    using Path = std::filesystem::path;

    // What stands at a path, links followed, found without opening it.
    struct Info {
        enum class Kind { Missing, Regular, Folder, Other };  // Other: FIFO, device, socket
        Kind kind = Kind::Missing;
        uint64_t size = 0;  // of a regular file
    };

    virtual ~FileSystem() = default;

    virtual bool Exists(const Path& path) const = 0;
    virtual Info Stat(const Path& path) const;
    // Reads a regular file whole; anything else (a folder, a FIFO, a device)
    // is refused without blocking.
    virtual std::optional<std::string> ReadAll(const Path& path) const = 0;
    // Creates or truncates, then writes. Not atomic: a crash midway leaves a
    // partial file.
    virtual bool WriteAll(const Path& path, std::string_view bytes) = 0;
    // WriteAll, then flushes the file to disk before returning.
    virtual bool WriteAllSynced(const Path& path, std::string_view bytes) = 0;
    // Renames `from` over `to` in one step: a reader sees the old `to` or the
    // new one. The folder is not synced, so after a power cut the rename may
    // be undone, which leaves the old file whole; SyncFolder makes it stay.
    virtual bool Rename(const Path& from, const Path& to) = 0;
    // Flushes a folder's entries (renames, new files) to disk. Best effort:
    // some file systems refuse to sync a folder.
    virtual void SyncFolder(const Path& folder);
    // Copies a file, replacing the destination when it exists.
    virtual bool Copy(const Path& from, const Path& to) = 0;
    // Deletes a file; a missing file counts as deleted.
    virtual bool Delete(const Path& path) = 0;
    // Creates the folder and its parents; an existing folder is fine.
    virtual bool CreateDirectory(const Path& path) = 0;
    // Atomic replace: writes ReplaceTempPath(path), flushes it to disk and
    // renames it over `path`, so a reader (or a restart after a power cut)
    // sees either the old content or the new, never a mix.
    virtual bool Replace(const Path& path, std::string_view bytes) = 0;

    // The temporary file Replace writes next to `path`. A left-over one from
    // an interrupted replace is simply overwritten by the next.
    static Path ReplaceTempPath(const Path& path);

    // The process-wide file system: the real one unless a test installed
    // another. Main thread only.
    static FileSystem& Default();
    // Installs `fs` as Default() (not owned); nullptr restores the real one.
    static void SetDefault(FileSystem* fs);
};

}  // namespace engine
