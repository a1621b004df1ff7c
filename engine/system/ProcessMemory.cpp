/*
 * Reads two figures from the kernel's status text and one from the C library, each source behind
 * its own platform check. Read() fills a stack buffer from /proc, lets ParseStatus() pick out the
 * lines, then adds the heap figure. A source that is absent or cannot be read leaves its figures
 * at 0.
 */
#include "engine/system/ProcessMemory.h"

#include <charconv>

#if defined(__linux__)
#include <fcntl.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

// The kB figure of a "Key:   1234 kB" line, or 0.
uint64_t FieldKb(std::string_view status, std::string_view key) {
    size_t at = 0;
    while ((at = status.find(key, at)) != std::string_view::npos) {
        // A key counts only at the start of a line; a match inside a line is skipped.
        if (at == 0 || status[at - 1] == '\n') break;
        at += key.size();
    }
    if (at == std::string_view::npos) return 0;
    size_t p = at + key.size();
    while (p < status.size() && (status[p] == ' ' || status[p] == '\t')) ++p;
    uint64_t kb = 0;
    // Parsing stops at the blank before "kB": "1234 kB" gives 1234, which ParseStatus turns into
    // 1263616 bytes.
    auto r = std::from_chars(status.data() + p, status.data() + status.size(), kb);
    return r.ec == std::errc() ? kb : 0;
}

}  // namespace

ProcessMemory ProcessMemory::ParseStatus(std::string_view status) {
    ProcessMemory m;
    m.residentBytes = FieldKb(status, "VmRSS:") * 1024;
    m.peakResidentBytes = FieldKb(status, "VmHWM:") * 1024;
    return m;
}

ProcessMemory ProcessMemory::Read() {
    ProcessMemory m;
#if defined(__linux__)
    char buf[8192];
    int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        size_t len = 0;
        ssize_t n;
        // One read may return part of the text, so it repeats until the end, an error or a full
        // buffer.
        while (len < sizeof buf && (n = ::read(fd, buf + len, sizeof buf - len)) > 0)
            len += static_cast<size_t>(n);
        ::close(fd);
        // This replaces the whole struct, so the heap figure has to be set afterwards.
        m = ParseStatus(std::string_view(buf, len));
    }
#endif
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 info = ::mallinfo2();
    // Blocks that malloc maps directly are counted in hblkhd, apart from uordblks.
    m.heapInUseBytes = static_cast<uint64_t>(info.uordblks) + static_cast<uint64_t>(info.hblkhd);
#endif
    return m;
}

}  // namespace engine
