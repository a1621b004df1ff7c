// One frame of the hall as a player sees it after a level: the game's own
// hall scene and content, the city map with all 34 tiles in its scroll view
// (listening for scrolls) under its clouds, the characters walking, the
// clerks at their desks, the stamina countdown running, and the sign-in and
// daily-task windows built and hidden.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchRig.h"
#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "hall/map/ChooseLevelCloudAni.h"
#include "hall/map/ChooseLevelSvrollViewHelper.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/room/EconomicAreaService.h"
#include "hall/room/HallRoomMarroAniService.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/PlayerInfoService.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "tests/support/platform/GameRoot.h"

namespace {

constexpr int kCities = 34;
constexpr int kCharacters = 10;

class HallRig : public bench::GameRig {
public:
    HallRig() : GameRig("hallbench") {}

    // Empty on success, else what went wrong.
    std::string Build() {
        FreshRun();
        qvtest::GameRoot game;
        if (std::string error = StartShippedGame(game); !error.empty()) return error;
        engine::Engine& e = driver_.GetEngine();
        // A player back from a level: half the stamina, so its countdown runs.
        game.data->localSaveStruct.PlayerDataAsset.physicalStrengthCount = 6;
        driver_.Frames(1);

        e.Scenes().LoadScene("HallRoom");
        if (!StepUntil([] { return HallRoomService::Instance() != nullptr; }))
            return "the hall did not start";
        // Page moves, tile set-up and the first walks settle.
        driver_.Seconds(3);
        HallRoomWindowFactory* windows = HallRoomWindowFactory::Instance();
        HallWindowBase* signIn = windows ? windows->GetDailySignInWindow_Vip() : nullptr;
        HallWindowBase* tasks = windows ? windows->GetTaskWindow() : nullptr;
        if (!signIn || !tasks) return "the sign-in or task window was not built";
        for (HallWindowBase* w : {signIn, tasks})
            if (w->IsShown()) w->CloseWindow();
        driver_.Seconds(1);
        return {};
    }

    static bool MapScrolls() {
        auto* helper = engine::FindObjectOfType<ChooseLevelSvrollViewHelper>();
        return helper && helper->_ScrollRect && engine::FindObjectOfType<ChooseLevelCloudAni>();
    }

    static int Tiles() {
        auto* map = engine::FindObjectOfType<ChooseLevelsService>();
        return map ? static_cast<int>(map->GetLevelMoudleServices().size()) : 0;
    }
    static int Characters() {
        auto* walks = engine::FindObjectOfType<HallRoomMarroAniService>();
        return walks ? static_cast<int>(walks->skeletonGraphics.size()) : 0;
    }
    static bool CountdownRunning() {
        auto* bar = engine::FindObjectOfType<PlayerInfoService>();
        return bar && bar->_physicalStrengthTimeTween.IsPlaying();
    }
    static bool Office() { return engine::FindObjectOfType<EconomicAreaService>() != nullptr; }
};

void BM_HallFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    HallRig rig;
    const std::string error = rig.Build();
    if (!error.empty() || rig.Tiles() != kCities || rig.Characters() != kCharacters ||
        !rig.CountdownRunning() || !rig.Office() || !rig.MapScrolls()) {
        const std::string what =
            !error.empty() ? error
                           : "hall not as intended: " + std::to_string(rig.Tiles()) + " tiles, " +
                                 std::to_string(rig.Characters()) + " characters, countdown " +
                                 (rig.CountdownRunning() ? "running" : "stopped");
        state.SkipWithError(what.c_str());
        engine::Log::SetEnabled(true);
        return;
    }
    const int logLines = rig.TimeFrames(state);

    state.counters["tiles"] = rig.Tiles();
    state.counters["characters"] = rig.Characters();
    state.counters["countdown"] = rig.CountdownRunning() ? 1 : 0;
    state.counters["updating"] = static_cast<double>(rig.Driver().GetEngine().UpdatingCount());
    state.counters["logLines"] = logLines;
}
BENCHMARK(BM_HallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
