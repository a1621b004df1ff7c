// Entering each city on the shipped content, as the level choice's enter
// button does: from the scene change through the loading scene to the first
// frame of the city with its common resources, bar and tasks set up. One
// benchmark per city of the game's city table, BM_CityLoad/<CODE>; a city
// whose scene is not in the content yet is skipped with a line saying so.
// Each iteration leaves the city before (the same one), as the hall is left
// on a real entry.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "bench/BenchRig.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "foundation/startup/SceneTranslation.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"

namespace {

class CityLoadRig : public bench::GameRig {
public:
    CityLoadRig() : GameRig("citybench") {}

    // Empty on success, else what went wrong.
    std::string Start() {
        FreshRun();
        return StartShippedGame(game_);
    }

    // The city `scene` (city `id`) entered and on its first frame: false
    // when it did not set itself up.
    bool Enter(int id, const std::string& scene) {
        if (game_.data) game_.data->localSaveStruct.HallDataAsset.curEnterCityID = id;
        LevelSceneMananger* before = LevelSceneMananger::Instance();
        SceneTranslation::LoadScene(scene);
        if (before && !StepFast([] { return LevelSceneMananger::Instance() == nullptr; }))
            return false;
        bool ready = false;
        bool registered = false;
        const bool done = StepFast([&] {
            LevelSceneMananger* level = LevelSceneMananger::Instance();
            if (level && !registered) {
                registered = true;
                level->AddLevelCommomHandel([&ready] { ready = true; });
            }
            return ready;
        });
        if (!done || !LevelSceneMananger::Instance()->CollectBox()) return false;
        driver_.Frames(1);
        return true;
    }

    int Frames() const { return frames_; }

private:
    // Frames stepped back to back until `done`, giving the content's worker
    // threads the processor between them (the rig's StepUntil sleeps, which
    // would time the sleeps); bounded by ten seconds.
    bool StepFast(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
            driver_.Frames(1);
            ++frames_;
        }
        return true;
    }

    qvtest::GameRoot game_;
    int frames_ = 0;
};

void CityLoad(benchmark::State& state, int id, const std::string& scene) {
    engine::Log::SetEnabled(false);  // a load logs a good deal; not what is timed
    CityLoadRig rig;
    std::string error = rig.Start();
    if (error.empty() && !rig.Driver().GetEngine().Scenes().CanLoad(scene))
        error = scene + ": the city's scene is not in the content yet";
    // The first entry warms the content system's caches, as the hall's
    // prefetch does before a player taps.
    if (error.empty() && !rig.Enter(id, scene)) error = scene + ": the city did not set itself up";
    if (!error.empty()) {
        engine::Log::SetEnabled(true);
        engine::Log::Info("BM_CityLoad: " + error);
        state.SkipWithError(error.c_str());
        return;
    }
    const int warmFrames = rig.Frames();
    for (auto _ : state) {
        if (!rig.Enter(id, scene)) {
            state.SkipWithError((scene + ": the city did not set itself up").c_str());
            break;
        }
    }
    // Frames from the enter to the city's first frame, on the game clock.
    if (state.iterations() > 0)
        state.counters["frames"] = static_cast<double>(rig.Frames() - warmFrames) /
                                   static_cast<double>(state.iterations());
    engine::Log::SetEnabled(true);
}

// One benchmark per city of the table, so that a new city is measured with
// no change here.
const bool kRegistered = [] {
    constexpr int kFirstTheaterPlace = 100;  // the table's ids from here on are theater places
    for (const auto& [id, scene] : LevelNameDic::LevleNameDictionary()) {
        if (id < 0 || id >= kFirstTheaterPlace) continue;  // the hall, loading and app scenes
        benchmark::RegisterBenchmark(
            ("BM_CityLoad/" + scene).c_str(),
            [id = id, scene = scene](benchmark::State& state) { CityLoad(state, id, scene); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
