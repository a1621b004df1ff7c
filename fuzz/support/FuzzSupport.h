#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What every fuzz target shares. A target defines
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// which libFuzzer's driver calls under the fuzz preset, and ReplayMain.cpp
// calls once per corpus file in the ordinary test build.

namespace engine {
class Engine;
class HeadlessDriver;
}  // namespace engine

namespace qvfuzz {

// A broken property: prints what and where, then aborts, so libFuzzer keeps
// the input as a crash and a replay test fails.
[[noreturn]] void Fail(const char* condition, std::string_view what, const char* file, int line);

// The engine's log silenced (listeners still see lines): every input would
// otherwise write lines, and the run's speed would be the terminal's. Called
// at the start of every input.
void QuietLogs();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A private, empty data folder for one input: the save store and the
// preferences read it afresh, and both are dropped again at the end, so no
// input sees another's files.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    static void ResetStores();
    std::optional<std::string> Read(std::string_view name) const;
    bool Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path dir_;
};

// A new run of the game for one input: a private data folder and a headless
// engine on a stepped clock. The game's plain singletons (clock, sounds,
// message boxes) are let go with the engine, as a new process would start
// without them.
class GameRun {
public:
    GameRun();
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    engine::Engine& Engine();
    void Frames(int n);
    const DataFolder& Folder() const { return folder_; }

private:
    DataFolder folder_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

}  // namespace qvfuzz

#define FUZZ_CHECK(cond, what)                                          \
    do {                                                                \
        if (!(cond)) ::qvfuzz::Fail(#cond, (what), __FILE__, __LINE__); \
    } while (0)
