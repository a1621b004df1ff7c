#include "engine/io/RealFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

void Fail(std::string_view op, const FileSystem::Path& path, std::string_view reason) {
    Log::Warning(std::string(op) + " \"" + path.string() + "\" failed: " + std::string(reason));
}

void FailErrno(std::string_view op, const FileSystem::Path& path, int err) {
    Fail(op, path, std::strerror(err));
}

// Closes on scope exit unless released.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Closes now and reports the error close may carry (delayed write errors).
    int Close() {
        int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int WriteFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// Writes `bytes` to `path` (created or truncated, readable by the owner only:
// saves and preferences may hold account data); with `sync`, also flushes
// the data to the device before closing. Only a regular file is written: a
// FIFO in the way fails at once rather than blocking. Returns 0 or an errno
// value.
int WriteFile(const FileSystem::Path& path, std::string_view bytes, bool sync) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0600));
    if (fd.Get() < 0) return errno;
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (int err = WriteFully(fd.Get(), bytes)) return err;
    if (sync && ::fsync(fd.Get()) != 0) return errno;
    return fd.Close();
}

}  // namespace

bool RealFileSystem::Exists(const Path& path) const {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> RealFileSystem::ReadAll(const Path& path) const {
    // Non-blocking, so that opening a FIFO returns at once instead of
    // waiting for a writer; it is then refused like every non-regular file.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        FailErrno("read", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        FailErrno("read", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        Fail("read", path, S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file");
        return std::nullopt;
    }
    // Read straight into the result; one byte of room past the known size
    // finds the end without a second buffer (a file that grew, or one whose
    // size the system does not know, just makes the room grow).
    std::string out(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(out.size() * 2 + 4096);
        ssize_t n = ::read(fd.Get(), out.data() + have, out.size() - have);
        if (n < 0) {
            if (errno == EINTR) continue;
            FailErrno("read", path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    out.resize(have);
    return out;
}

bool RealFileSystem::WriteAll(const Path& path, std::string_view bytes) {
    if (int err = WriteFile(path, bytes, false)) {
        FailErrno("write", path, err);
        return false;
    }
    return true;
}

bool RealFileSystem::WriteAllSynced(const Path& path, std::string_view bytes) {
    if (int err = WriteFile(path, bytes, true)) {
        FailErrno("write", path, err);
        return false;
    }
    return true;
}

bool RealFileSystem::Rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        FailErrno("rename to \"" + to.string() + "\" from", from, errno);
        return false;
    }
    return true;
}

bool RealFileSystem::Copy(const Path& from, const Path& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        Fail("copy to \"" + to.string() + "\" from", from, ec.message());
        return false;
    }
    return true;
}

bool RealFileSystem::Delete(const Path& path) {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) return true;
    if (std::filesystem::is_directory(status)) {
        Fail("delete", path, "is a folder");
        return false;
    }
    if (!std::filesystem::remove(path, ec) && ec) {
        Fail("delete", path, ec.message());
        return false;
    }
    return true;
}

bool RealFileSystem::CreateDirectory(const Path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec || !std::filesystem::is_directory(path, ec)) {
        Fail("create folder", path, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

bool RealFileSystem::Replace(const Path& path, std::string_view bytes) {
    const Path tmp = ReplaceTempPath(path);
    if (int err = WriteFile(tmp, bytes, true)) {
        FailErrno("write", tmp, err);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        FailErrno("replace", path, errno);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

}  // namespace engine
