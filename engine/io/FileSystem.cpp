/*
 * Holds the behaviour that file systems share unless they override it, and the choice of the
 * process-wide one.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/RealFileSystem.h"

namespace engine {
namespace {

// Null means the built-in real one. Not owned, so an installed object must stay alive until it is
// replaced here.
FileSystem* installed = nullptr;

}  // namespace

FileSystem::Info FileSystem::Stat(const Path& path) const {
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    Info info;
    // A path that cannot be examined, for instance below a folder without search permission, also
    // counts as Missing.
    if (ec || !std::filesystem::exists(st)) return info;
    if (std::filesystem::is_regular_file(st)) {
        info.kind = Info::Kind::Regular;
        const uintmax_t size = std::filesystem::file_size(path, ec);
        info.size = ec ? 0 : static_cast<uint64_t>(size);
    } else if (std::filesystem::is_directory(st)) {
        info.kind = Info::Kind::Folder;
    } else {
        info.kind = Info::Kind::Other;
    }
    return info;
}

void FileSystem::SyncFolder(const Path& folder) {
    // An empty path, which parent_path() gives for a bare file name, means the current folder.
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileSystem::Path FileSystem::ReplaceTempPath(const Path& path) {
    // Added to the full name, "a.dat" to "a.dat.tmp", so the file stays in the same folder and the
    // rename never crosses file systems.
    Path tmp = path;
    tmp += ".tmp";
    return tmp;
}

FileSystem& FileSystem::Default() {
    static RealFileSystem real;
    return installed ? *installed : real;
}

void FileSystem::SetDefault(FileSystem* fs) {
    installed = fs;
}

}  // namespace engine
