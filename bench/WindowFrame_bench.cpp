// One frame of the first city's opening view drawn in the game's window, as
// a machine without a GPU draws it: SDL's offscreen video driver and its
// software renderer at the phone's 720x1280, from building the frame's draw
// list to the present. Run beside BM_DrawList for the ratio of the two.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bench/BenchRig.h"
#include "data/WCFGDataAsset.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "engine/render/DrawList.h"
#include "level/LevelSceneMananger.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCity = "DH";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game's own content, tables and city scene, the level set up and settled
// as it opens.
class CityRig : public bench::GameRig {
public:
    CityRig() : GameRig("windowbench") {}

    std::string Build() {
        FreshRun();
        const fs::path content = fs::path(QV_SOURCE_DIR) / "content";
        auto tables = std::make_shared<WCFGDataAsset>();
        if (engine::JsonStatus st =
                engine::FromJson(ReadFile(content / "config/DataConfig.json"), *tables);
            !st.ok)
            return "tables: " + st.error;
        if (std::string failed = StartGame(content, tables); !failed.empty()) return failed;

        if (std::string failed = LoadSceneDocument(kCity, ReadFile(content / "scenes/DH.json"));
            !failed.empty())
            return failed;
        if (!StepUntil([] {
                return LevelSceneMananger::Instance() &&
                       engine::Node::FindInScenes("/LevelCommonRes", true);
            }))
            return "the city did not set itself up";
        driver_.Seconds(3);  // the opening's fades and pop-ins settle
        return {};
    }
};

void BM_WindowFrame(benchmark::State& state) {
    // What the window's scripted runs use: the same pixels on every machine.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEnabled(false);
    CityRig rig;
    std::string error = rig.Build();
    std::unique_ptr<engine::SdlWindow> window;
    if (error.empty()) {
        engine::WindowOptions o;
        o.visible = false;
        o.vsync = false;
        window = engine::SdlWindow::Open(o, error);
    }
    if (!window && error.empty()) error = "no window";
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        engine::Log::SetEnabled(true);
        return;
    }
    engine::SdlRenderer& drawer = window->Drawer();
    engine::DrawListBuilder builder;
    engine::DrawList list;
    builder.Build(list);
    drawer.Draw(list);  // the pictures and glyphs load once
    const engine::SdlRenderer::Stats first = drawer.LastStats();
    if (list.commands.size() < 50 || first.placeholders > first.meshes / 2) {
        state.SkipWithError("the city's view does not draw what it should");
        engine::Log::SetEnabled(true);
        return;
    }
    for (auto _ : state) {
        builder.Build(list);
        drawer.Draw(list);
    }
    engine::Log::SetEnabled(true);
    const engine::SdlRenderer::Stats s = drawer.LastStats();
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["meshes"] = static_cast<double>(s.meshes);
    state.counters["blits"] = static_cast<double>(s.blits);
    state.counters["texts"] = static_cast<double>(s.texts);
    state.counters["placeholders"] = static_cast<double>(s.placeholders);
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
