/*
 * Gives the fuzz targets a check failure that ends the process, a temporary data folder and a
 * headless game run. DataFolder redirects the engine's data path and resets the stores, so that
 * they start again from the new place, and its destructor undoes this. Path and stores are shared
 * by the whole process, so only one DataFolder can be in effect at a time.
 */
#include "fuzz/support/FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "data/UserFileData.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "platform/MessageBox.h"

namespace qvfuzz {

void Fail(const char* condition, std::string_view what, const char* file, int line) {
    // The view need not end in a null, so its length is passed as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n  %.*s\n", file, line, condition,
                 static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

void QuietLogs() {
    // Every input: the game root of a scene file turns logging back on.
    engine::Log::SetEnabled(false);
}

DataFolder::DataFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qv-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so tmpl holds the real folder name
    // afterwards.
    if (!::mkdtemp(tmpl.data())) Fail("mkdtemp", "no temporary folder", __FILE__, __LINE__);
    dir_ = tmpl;
    engine::DataFolder::SetPath(dir_);
    ResetStores();
}

DataFolder::~DataFolder() {
    ResetStores();
    engine::DataFolder::SetPath({});
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

void DataFolder::ResetStores() {
    UserFileData::ResetInstance();
    engine::Preferences::ResetInstance();
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    // A missing file gives nullopt, an empty one an empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

GameRun::GameRun() : driver_(std::make_unique<engine::HeadlessDriver>()) {}

GameRun::~GameRun() {
    MessageBox::Dispose();
    // Reset by hand because a member would otherwise outlive this body, and the engine must go
    // before the two services released below.
    driver_.reset();
    AudioSourceManager::ReleaseInstance();
    HallTimeService::ReleaseInstance();
}

engine::Engine& GameRun::Engine() {
    return driver_->GetEngine();
}

void GameRun::Frames(int n) {
    driver_->Frames(n);
}

}  // namespace qvfuzz
