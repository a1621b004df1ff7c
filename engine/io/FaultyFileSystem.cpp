/*
 * Forwards calls to a real file system and breaks one chosen write. Each kind of write first asks
 * Take, which counts it and hands over the armed fault when its turn comes; Break then leaves the
 * damage on disk and reports failure. One fault is armed at a time, so arming another replaces it.
 */
#include "engine/io/FaultyFileSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void FaultyFileSystem::FailWrite(int skip) {
    fault_ = Fault{skip, std::nullopt};
}

void FaultyFileSystem::CutWrite(size_t bytes, int skip) {
    fault_ = Fault{skip, bytes};
}

// With skip 2, two writes pass while skip falls to 0, and the third gets the fault. The fault is
// disarmed as it is handed out, so later writes work again.
std::optional<FaultyFileSystem::Fault> FaultyFileSystem::Take() {
    ++writes_;
    if (!fault_) return std::nullopt;
    if (fault_->skip > 0) {
        --fault_->skip;
        return std::nullopt;
    }
    auto f = fault_;
    fault_.reset();
    return f;
}

bool FaultyFileSystem::Break(const Fault& fault, const Path& target, std::string_view bytes) {
    if (fault.cutAfter) {
        // A cut at or beyond the end writes all the bytes, yet the caller is still told the write
        // failed.
        real_.WriteAll(target, bytes.substr(0, std::min(*fault.cutAfter, bytes.size())));
        Log::Warning("write \"" + target.string() + "\" cut short (injected)");
    } else {
        Log::Warning("write \"" + target.string() + "\" failed (injected)");
    }
    return false;
}

bool FaultyFileSystem::WriteAll(const Path& path, std::string_view bytes) {
    if (auto f = Take()) return Break(*f, path, bytes);
    return real_.WriteAll(path, bytes);
}

bool FaultyFileSystem::WriteAllSynced(const Path& path, std::string_view bytes) {
    if (auto f = Take()) return Break(*f, path, bytes);
    return real_.WriteAllSynced(path, bytes);
}

bool FaultyFileSystem::Rename(const Path& from, const Path& to) {
    return real_.Rename(from, to);
}

bool FaultyFileSystem::Copy(const Path& from, const Path& to) {
    if (auto f = Take()) {
        if (!f->cutAfter) return Break(*f, to, {});
        auto src = real_.ReadAll(from);
        if (!src) return false;
        return Break(*f, to, *src);
    }
    return real_.Copy(from, to);
}

bool FaultyFileSystem::Replace(const Path& path, std::string_view bytes) {
    // The damage goes to the temporary file, so `path` keeps its old content.
    if (auto f = Take()) return Break(*f, ReplaceTempPath(path), bytes);
    return real_.Replace(path, bytes);
}

}  // namespace engine
