/*
 * Reads, measures, replaces and removes whole files, keeping nothing between calls. WriteAtomic
 * and CommitTemp both end in a rename: the new content is complete under another name, and flushed
 * unless WriteAtomic is told not to, before it takes the final one. Until that rename the file
 * being replaced is untouched.
 */
#include "engine/content/ContentFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// Call it before close() or anything else that may change errno.
std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool SyncFile(const ContentFiles::Path& path, std::string& why) {
    // Read access is enough: fsync flushes the file, whoever wrote it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = Errno("open");
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) why = Errno("fsync");
    ::close(fd);
    return ok;
}

}  // namespace

std::optional<std::string> ContentFiles::Read(const Path& path, std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ENOENT ? "missing" : Errno("open");
        return std::nullopt;
    }
    // Straight into a buffer of the file's size, one byte over so that the
    // read that meets the end needs no more: growing one by doubling copied
    // and faulted in twice the bytes of the large files read at every start.
    std::string out;
    struct stat st {};
    // A 100-byte file gets a buffer of 101: the first read takes 100, the second returns 0 for the
    // end, and no growth is needed.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        out.resize(static_cast<size_t>(st.st_size) + 1);
    constexpr size_t kMore = 64 * 1024;  // when the size is unknown or the file grew
    size_t got = 0;
    for (;;) {
        // Also keeps the request above zero bytes, whose result of 0 would look like the end of
        // the file.
        if (got == out.size()) out.resize(got + kMore);
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = Errno("read");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return out;
}

std::optional<uint64_t> ContentFiles::SizeOf(const Path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    uint64_t size = std::filesystem::file_size(path, ec);
    if (ec) return std::nullopt;
    return size;
}

ContentFiles::Path ContentFiles::TempPathFor(const Path& path) {
    size_t thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    Path temp = path;
    // Appended to the name itself, so the temporary file lies in the same folder, where rename can
    // replace the target.
    temp += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(thread % 100000);
    return temp;
}

bool ContentFiles::WriteAtomic(const Path& path, std::string_view bytes, std::string& why,
                               bool durable) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        why = "cannot create the folder: " + ec.message();
        return false;
    }
    const Path temp = TempPathFor(path);
    // Mode 0600 survives the rename, so the finished file is open to its owner only.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = Errno("open");
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = Errno("write");
            ::close(fd);
            Remove(temp);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // Comes before the rename, so that a crash does not leave `path` naming data that was never
    // flushed.
    bool ok = !durable || ::fsync(fd) == 0;
    if (!ok) why = Errno("fsync");
    ::close(fd);
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = Errno("rename");
        ok = false;
    }
    if (!ok) Remove(temp);
    return ok;
}

// On failure `temp` is left in place for the caller to deal with.
bool ContentFiles::CommitTemp(const Path& temp, const Path& to, std::string& why) {
    if (!SyncFile(temp, why)) return false;
    if (::rename(temp.c_str(), to.c_str()) != 0) {
        why = Errno("rename");
        return false;
    }
    return true;
}

bool ContentFiles::Remove(const Path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // remove() returns false for a missing file without setting ec, so ec decides.
    return !ec;
}

}  // namespace engine
