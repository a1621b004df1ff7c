#pragma once

#include <cstddef>
#include <optional>

#include "engine/io/RealFileSystem.h"

namespace engine {

// A real file system that can be told to break one of its coming writes, so
// tests can see what a crash or a full disk does to data written through it.
// Writes are WriteAll, WriteAllSynced, Copy (its destination) and Replace
// (its temporary); a rename is one step and never breaks.
class FaultyFileSystem final : public FileSystem {
public:
    // The write after the next `skip` writes fails before touching any file.
    void FailWrite(int skip = 0);
    // The write after the next `skip` writes stops after `bytes` bytes and
    // fails, leaving what a power cut would: a partial destination for
    // WriteAll and Copy; for Replace a partial temporary file, not renamed.
    void CutWrite(size_t bytes, int skip = 0);
    // Disarms a pending fault.
    void Clear() { fault_.reset(); }
    // Writes attempted so far, broken or not.
    int Writes() const { return writes_; }

    bool Exists(const Path& path) const override { return real_.Exists(path); }
    std::optional<std::string> ReadAll(const Path& path) const override {
        return real_.ReadAll(path);
    }
    bool WriteAll(const Path& path, std::string_view bytes) override;
    bool WriteAllSynced(const Path& path, std::string_view bytes) override;
    bool Rename(const Path& from, const Path& to) override;
    bool Copy(const Path& from, const Path& to) override;
    bool Delete(const Path& path) override { return real_.Delete(path); }
    bool CreateDirectory(const Path& path) override { return real_.CreateDirectory(path); }
    bool Replace(const Path& path, std::string_view bytes) override;

private:
    struct Fault {
        int skip;
        std::optional<size_t> cutAfter;  // empty: fail outright
    };
    // The fault for the write that starts now, if it is the armed one.
    std::optional<Fault> Take();
    bool Break(const Fault& fault, const Path& target, std::string_view bytes);

    RealFileSystem real_;
    std::optional<Fault> fault_;
    int writes_ = 0;
};

}  // namespace engine
