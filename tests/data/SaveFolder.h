#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/UserFileData.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Preferences.h"
#include "foundation/HallTimeService.h"
#include "tests/support/TempFolder.h"

namespace savetest {

// A private data folder for one test, with the stores that cache it reset on
// both ends so no test sees another's save or preferences.
class SaveFolder {
public:
    SaveFolder() {
        engine::DataFolder::SetPath(dir_);
        ResetStores();
    }
    ~SaveFolder() {
        engine::FileSystem::SetDefault(nullptr);
        ResetStores();
        engine::DataFolder::SetPath({});
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    // What a restart finds: the stores read the folder again.
    static void ResetStores() {
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
    }

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path SavePath() const { return dir_ / UserFileData::kFileName; }
    std::filesystem::path TempPath() const { return dir_ / UserFileData::kTempFileName; }

    std::optional<std::string> Read(const std::filesystem::path& p) const {
        return real_.ReadAll(p);
    }
    std::optional<std::string> ReadSave() const { return Read(SavePath()); }
    void WriteSave(std::string_view bytes) { real_.WriteAll(SavePath(), bytes); }

    // Files kept aside as damaged, by name.
    std::vector<std::filesystem::path> AsideFiles() const {
        std::vector<std::filesystem::path> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("userdatar.damaged-"))
                out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Only this helper's files: the folder holds nothing else.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    qvtest::TempFolder dir_{"save"};
    engine::RealFileSystem real_;
};

// A file system over real files that, for the next `count` writes of the
// temporary save, writes one byte wrong while reporting success: a silent
// write fault the read-back check must catch.
class CorruptingFileSystem final : public engine::FileSystem {
public:
    int corruptTempWrites = 0;

    bool Exists(const Path& p) const override { return real_.Exists(p); }
    std::optional<std::string> ReadAll(const Path& p) const override { return real_.ReadAll(p); }
    bool WriteAll(const Path& p, std::string_view bytes) override {
        return real_.WriteAll(p, Corrupt(p, bytes));
    }
    bool WriteAllSynced(const Path& p, std::string_view bytes) override {
        return real_.WriteAllSynced(p, Corrupt(p, bytes));
    }
    bool Rename(const Path& a, const Path& b) override { return real_.Rename(a, b); }
    bool Copy(const Path& a, const Path& b) override { return real_.Copy(a, b); }
    bool Delete(const Path& p) override { return real_.Delete(p); }
    bool CreateDirectory(const Path& p) override { return real_.CreateDirectory(p); }
    bool Replace(const Path& p, std::string_view bytes) override { return real_.Replace(p, bytes); }

private:
    std::string Corrupt(const Path& p, std::string_view bytes) {
        std::string out(bytes);
        if (corruptTempWrites > 0 && p.filename() == UserFileData::kTempFileName && !out.empty()) {
            --corruptTempWrites;
            out[out.size() / 2] ^= 0x20;
        }
        return out;
    }
    engine::RealFileSystem real_;
};

// Real files, except that the next `failReads` reads and `failAsides` renames
// of the save file fail, as a passing device error would make them.
class FlakySaveFileSystem final : public engine::FileSystem {
public:
    mutable int failReads = 0;
    int failAsides = 0;

    bool Exists(const Path& p) const override { return real_.Exists(p); }
    std::optional<std::string> ReadAll(const Path& p) const override {
        if (IsSave(p) && failReads > 0) {
            --failReads;
            return std::nullopt;
        }
        return real_.ReadAll(p);
    }
    bool WriteAll(const Path& p, std::string_view bytes) override {
        return real_.WriteAll(p, bytes);
    }
    bool WriteAllSynced(const Path& p, std::string_view bytes) override {
        return real_.WriteAllSynced(p, bytes);
    }
    bool Rename(const Path& a, const Path& b) override {
        if (IsSave(a) && failAsides > 0) {
            --failAsides;
            return false;
        }
        return real_.Rename(a, b);
    }
    bool Copy(const Path& a, const Path& b) override { return real_.Copy(a, b); }
    bool Delete(const Path& p) override { return real_.Delete(p); }
    bool CreateDirectory(const Path& p) override { return real_.CreateDirectory(p); }
    bool Replace(const Path& p, std::string_view bytes) override { return real_.Replace(p, bytes); }

private:
    static bool IsSave(const Path& p) { return p.filename() == UserFileData::kFileName; }
    engine::RealFileSystem real_;
};

// A process that dies at its first failed write: after the fault injected by
// `inner`, nothing more reaches the disk, so the files show what a restart
// after a power cut at that byte would find.
class DiesAtFault final : public engine::FileSystem {
public:
    explicit DiesAtFault(engine::FaultyFileSystem& inner) : inner_(inner) {}
    bool dead = false;

    bool Exists(const Path& p) const override { return !dead && inner_.Exists(p); }
    std::optional<std::string> ReadAll(const Path& p) const override {
        if (dead) return std::nullopt;
        return inner_.ReadAll(p);
    }
    bool WriteAll(const Path& p, std::string_view b) override {
        return Alive(!dead && inner_.WriteAll(p, b));
    }
    bool WriteAllSynced(const Path& p, std::string_view b) override {
        return Alive(!dead && inner_.WriteAllSynced(p, b));
    }
    bool Rename(const Path& a, const Path& b) override {
        return Alive(!dead && inner_.Rename(a, b));
    }
    bool Copy(const Path& a, const Path& b) override { return Alive(!dead && inner_.Copy(a, b)); }
    bool Delete(const Path& p) override { return Alive(!dead && inner_.Delete(p)); }
    bool CreateDirectory(const Path& p) override { return !dead && inner_.CreateDirectory(p); }
    bool Replace(const Path& p, std::string_view b) override {
        return Alive(!dead && inner_.Replace(p, b));
    }

private:
    bool Alive(bool ok) {
        if (!ok) dead = true;
        return ok;
    }
    engine::FaultyFileSystem& inner_;
};

}  // namespace savetest
