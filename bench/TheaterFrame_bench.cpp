// One frame of the Harbin theater in play: two belts of 15 shelves (180
// bottles and the hidden targets) travelling, the clock counting down, the
// find bar shown. The scene and its common resources are the shipped ones,
// copied into a content folder of their own.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "bench/BenchRig.h"
#include "data/CFGMananger.h"
#include "data/TheaterCFG.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "tests/support/platform/GameRoot.h"
#include "theater/BeerShelfMgr_TS2_HRB.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterLevelSceneManager.h"
#include "theater/TheaterStartTC.h"
#include "theater/TheaterTimerClock.h"

namespace {

namespace fs = std::filesystem;

// Both the scene's file name under content/scenes and the name it is loaded by.
constexpr const char* kScene = "Theater_HRB";
// BM_TheaterFrame times nothing unless the built scene shows exactly these two counts, so a scene
// change that alters either must change them too.
constexpr int kBelts = 2;
constexpr int kBottles = 180;
// Long enough that the clock never warns or runs out while timing, small
// enough for the float clock to lose nothing per 1/60 s step.
constexpr float kClockSeconds = 7200;

// The path is a macro fixed when the benchmark is built, so the shipped content does not depend on
// a path given at run time.
fs::path RepoRoot() {
    return QV_SOURCE_DIR;
}

// Fills `content` with just the theater's share of the shipped content. A scene that comes to need
// another template, resource or sprite folder needs it added here. The catalog comes last, when
// the copies are in place.
bool WriteContent(const fs::path& content, std::string& why) {
    const fs::path repo = RepoRoot() / "content";
    std::error_code ec;
    fs::create_directories(content / "templates", ec);
    fs::create_directories(content / "resources", ec);
    fs::create_directories(content / "sprites", ec);
    fs::copy(repo / "templates/LevelCommonRes_Theater.json",
             content / "templates/LevelCommonRes_Theater.json", ec);
    for (const char* dir : {"LevelCommonRes", "LevelCommonRes_Theater", "TipsFc", "TipsCanvas"})
        fs::copy(repo / "resources" / dir, content / "resources" / dir, fs::copy_options::recursive,
                 ec);
    for (const char* dir : {"LevelCommonRes", "Theater"})
        fs::copy(repo / "sprites" / dir, content / "sprites" / dir, fs::copy_options::recursive,
                 ec);
    if (ec) {
        why = "copying content: " + ec.message();
        return false;
    }
    return bench::WriteCatalog(content, why);
}

class TheaterRig : public bench::GameRig {
public:
    TheaterRig() : GameRig("theaterbench") {}

    // Returns an empty string on success, otherwise the reason. The counts below mean something
    // only after a successful call.
    std::string Build() {
        FreshRun();
        std::string why;
        if (!WriteContent(tmp_ / "content", why)) return why;
        auto tables = std::make_shared<WCFGDataAsset>();
        // Four default-built rows stand in the theater table; the shipped tables are not read.
        tables->theaterDataAssset.theaterCFGs.resize(4);
        if (std::string failed = StartGame(tmp_ / "content", tables); !failed.empty())
            return failed;

        // Read from the source tree, because WriteContent copies no scene.
        std::ifstream in(RepoRoot() / "content/scenes" / (std::string(kScene) + ".json"),
                         std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (std::string failed = LoadSceneDocument(kScene, text); !failed.empty()) return failed;
        // Steps until the start window is registered, since the call after this uses both pointers
        // untested.
        if (!StepUntil([] {
                TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
                return pops && pops->theaterStartTC;
            }))
            return "the theater did not set itself up";
        // The start window's button: belts, frame animations and the clock start.
        TheaterLevelCommonEffectMgr::Instance()->GetTheaterStartTc()->CloseWindow();
        driver_.Seconds(2);
        // Set after the two seconds, so timing starts from the full value: 7200 s at 60 frames a
        // second lasts 432,000 frames. A missing clock is passed over here and reported by
        // BM_TheaterFrame.
        if (TheaterTimerClock* clock = Clock()) clock->setTime = kClockSeconds;
        return {};
    }

    // Null when there is no level manager, so callers test the result first.
    TheaterTimerClock* Clock() const {
        TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
        return level ? level->_TheaterTimerClock() : nullptr;
    }
    // Only belts already started count; one that is present but standing still shows up as a
    // shortfall against kBelts.
    int MovingBelts() const {
        int n = 0;
        for (BeerShelfMgr_TS2_HRB* b : engine::FindObjectsOfType<BeerShelfMgr_TS2_HRB>())
            if (b->isStart) ++n;
        return n;
    }
    // Sums over started and stopped belts alike, passing over empty shelf pointers. With 2 belts
    // of 15 shelves, 180 means six a shelf on average.
    int Bottles() const {
        int n = 0;
        for (BeerShelfMgr_TS2_HRB* b : engine::FindObjectsOfType<BeerShelfMgr_TS2_HRB>())
            for (const auto& s : b->_beerShelfs)
                if (s) n += static_cast<int>(s->gos.size());
        return n;
    }
};

// The theater is built and checked once, outside the timed part, so the figure covers frames
// alone.
void BM_TheaterFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    TheaterRig rig;
    const std::string error = rig.Build();
    TheaterTimerClock* clock = rig.Clock();
    const int belts = rig.MovingBelts();
    const int bottles = rig.Bottles();
    std::string what = error;
    // A build error takes precedence over this check. Passing it also proves `clock` is not null,
    // which the code after the early return relies on.
    if (what.empty() && (!clock || !clock->isReduceTimes || belts != kBelts || bottles != kBottles))
        what = "theater not as intended: " + std::to_string(belts) + " moving belts, " +
               std::to_string(bottles) + " bottles, clock " +
               (clock && clock->isReduceTimes ? "counting" : "still");
    if (!what.empty()) {
        state.SkipWithError(what.c_str());
        engine::Log::SetEnabled(true);
        return;
    }
    // The clock counts down, so the start value less the end value is positive: 600 timed frames
    // give a clockRun of about 10.
    const float before = clock->setTime;
    const int logLines = rig.TimeFrames(state);
    state.counters["belts"] = static_cast<double>(belts);
    state.counters["bottles"] = static_cast<double>(bottles);
    // Game seconds the clock ran while timing: frames / 60.
    state.counters["clockRun"] = static_cast<double>(before - clock->setTime);
    state.counters["logLines"] = static_cast<double>(logLines);
}
BENCHMARK(BM_TheaterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
