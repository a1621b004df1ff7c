#include "app/GameEntry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/GameLoop.h"
#include "app/GuideDump.h"
#include "app/HallLinks.h"
#include "app/LevelDump.h"
#include "app/SaveDump.h"
#include "app/StateDump.h"
#include "engine/backend/WindowLoop.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Renderer.h"
#include "engine/script/ScreenLocator.h"
#include "engine/script/ScriptRunner.h"
#include "foundation/HallTimeService.h"
#include "level/SceneClock.h"
#include "platform/SDKMananger.h"
#include "platform/Vibration.h"

namespace {

constexpr int kFramesWithoutScript = 600;       // a headless run without a script: 10 s
constexpr int kMaxScriptFrames = 60 * 60 * 30;  // 30 minutes of game time
constexpr double kOutstandingBoundSeconds = 120;

bool NeedsValue(const std::vector<std::string>& a, size_t i) {
    if (i + 1 < a.size()) return true;
    std::fprintf(stderr, "qorvadine: %s needs a value\n", a[i].c_str());
    return false;
}

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: qorvadine [--headless] [--data-dir DIR] [--seed N] [--content DIR]\n"
                 "                 [--server URL] [--script FILE] [--exit-on-scene NAME]\n"
                 "                 [--font FILE]\n"
                 "Without --headless the game opens a window (SDL; SDL_VIDEODRIVER=offscreen\n"
                 "draws without a display).\n");
}

// "screenshot FILE": the last frame drawn, written as PNG (a window run only).
bool Screenshot(const std::vector<std::string>& args, engine::JsonValue& out) {
    if (args.size() != 1) {
        out.Set("error", "screenshot takes one file name");
        return false;
    }
    out.Set("file", args[0]);
    if (!engine::Renderer::Get().Backend()) {
        out.Set("error", "no window backend in this run (started with --headless)");
        return false;
    }
    if (!engine::Renderer::Get().Capture({}, std::filesystem::absolute(args[0]))) {
        out.Set("error", "the frame could not be written (see the log)");
        return false;
    }
    return true;
}

// Time a script may move the game clock in one step: ten years.
constexpr double kMaxClockStep = 10.0 * 366 * 86400;

bool ReadClockSeconds(const std::vector<std::string>& args, engine::JsonValue& out,
                      int64_t& seconds) {
    double value = 0;
    std::string why;
    if (args.size() != 1 || !engine::ScriptRunner::ReadNumber(
                                args[0], {"seconds", 0, kMaxClockStep, true}, value, why)) {
        out.Set("error", why.empty() ? "takes one number of seconds" : why);
        return false;
    }
    seconds = static_cast<int64_t>(value);
    out.Set("seconds", seconds);
    return true;
}

// "clock advance SECONDS": the game clock jumps ahead; no frame runs.
bool ClockAdvance(const std::vector<std::string>& args, engine::JsonValue& out) {
    int64_t seconds = 0;
    if (!ReadClockSeconds(args, out, seconds)) return false;
    HallTimeService::Instance()->Advance(seconds);
    out.Set("now", HallTimeService::Instance()->GetNowTimeLong());
    return true;
}

// "scene-time HH:MM:SS": the time of day of the scene's clock (a city that
// keeps one); the clock's next step acts on it.
bool SceneTime(const std::vector<std::string>& args, engine::JsonValue& out) {
    std::optional<int> seconds;
    if (args.size() == 1) seconds = sceneclock::ParseTimeOfDay(args[0]);
    if (!seconds) {
        out.Set("error", "takes one time of day HH:MM:SS");
        return false;
    }
    out.Set("time", args[0]);
    if (!sceneclock::SetTimeOfDay(*seconds)) {
        out.Set("error", "no scene clock runs");
        return false;
    }
    return true;
}

// "background SECONDS": the game goes to the background, the clock runs on
// for SECONDS, and the game comes back, as a phone's home button would do.
bool Background(engine::Engine& e, const std::vector<std::string>& args, engine::JsonValue& out) {
    int64_t seconds = 0;
    if (!ReadClockSeconds(args, out, seconds)) return false;
    e.SendApplicationPause(true);
    HallTimeService::Instance()->Advance(seconds);
    e.SendApplicationPause(false);
    out.Set("now", HallTimeService::Instance()->GetNowTimeLong());
    return true;
}

}  // namespace

bool ParseGameOptions(const std::vector<std::string>& a, GameOptions& o) {
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string& s = a[i];
        if (s == "--headless") {
            o.headless = true;
        } else if (s == "--data-dir" || s == "--content" || s == "--server" || s == "--script" ||
                   s == "--exit-on-scene" || s == "--seed" || s == "--font") {
            if (!NeedsValue(a, i)) return false;
            const std::string& v = a[++i];
            if (s == "--data-dir") o.dataDir = v;
            if (s == "--content") o.contentDir = v;
            if (s == "--server") o.serverUrl = v;
            if (s == "--script") o.scriptFile = v;
            if (s == "--exit-on-scene") o.exitOnScene = v;
            if (s == "--font") o.fontFile = v;
            if (s == "--seed") {
                char* end = nullptr;
                unsigned long long n = std::strtoull(v.c_str(), &end, 10);
                if (v.empty() || *end != 0) {
                    std::fprintf(stderr, "qorvadine: --seed needs a whole number\n");
                    return false;
                }
                o.seed = n;
            }
        } else if (s == "--help" || s == "-h") {
            PrintUsage();
            return false;
        } else {
            std::fprintf(stderr, "qorvadine: unknown option %s\n", s.c_str());
            PrintUsage();
            return false;
        }
    }
    return true;
}

void SeedDraws(uint64_t seed) {
    engine::Random::SetSeed(seed);
    // Generators made fresh from the clock (the daily tasks' draws, the
    // scene games' shuffles) repeat too: each takes the next tick of a clock
    // that starts at the seed.
    engine::RandomGenerator::SetClockSource([tick = seed]() mutable { return tick++; });
}

int RunGame(const GameOptions& options) {
    // The game's thousand component types register on a thread of their own
    // while the engine starts and its catalog loads; the first use of the
    // registries waits for them.
    std::thread registering(&engine::ComponentTypes::RegisterEnlistedTypes);
    struct Join {
        std::thread& t;
        ~Join() { t.join(); }
    } joinRegistering{registering};
    // Relative folders are taken from where the game was started.
    if (!options.dataDir.empty()) {
        engine::DataFolder::SetPath(std::filesystem::absolute(options.dataDir));
        engine::Preferences::ResetInstance();
    }
    if (options.seed) SeedDraws(*options.seed);

    std::string script;
    if (!options.scriptFile.empty()) {
        std::ifstream in(options.scriptFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "qorvadine: cannot read the script %s\n",
                         options.scriptFile.c_str());
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        script = ss.str();
    }

    ConnectHallLinks();
    // One of the two frame loops: a window on real time, or headless on a
    // stepped clock whose game time stands still while files and servers answer.
    std::unique_ptr<engine::WindowLoop> window;
    std::unique_ptr<engine::HeadlessDriver> headless;
    if (!options.headless) {
        std::string error;
        window = engine::WindowLoop::Load(error);
        if (!window) {
            std::fprintf(stderr,
                         "qorvadine: the window backend is missing (%s); start with --headless\n",
                         error.c_str());
            return 2;
        }
        engine::WindowOptions wo;
        wo.screenWidth = engine::Screen::Width();
        wo.screenHeight = engine::Screen::Height();
        wo.font = options.fontFile;
        if (!window->Open(wo, error)) {
            std::fprintf(stderr, "qorvadine: no window (%s); running headless\n", error.c_str());
            window.reset();
        }
    }
    if (!window) {
        headless = std::make_unique<engine::HeadlessDriver>();
        // Game time stands still while files and servers answer; the bound is
        // for work that hangs, beyond any transfer's own limits.
        headless->SetWaitForOutstanding(kOutstandingBoundSeconds);
        // One physics step a frame: with 0.02 s steps against 1/60 s frames,
        // which frames run two steps would hang on how many frames the start-up
        // took (its network replies), and scripted runs would drift apart.
        headless->GetEngine().TimeData().fixedDeltaTime = static_cast<float>(headless->FrameStep());
    }
    engine::Engine& e = window ? window->GetEngine() : headless->GetEngine();
    // False once the window was closed.
    auto frame = [&] {
        if (window) return window->Frame();
        headless->Frames(1);
        return true;
    };

    engine::ContentSystem& content = engine::Content();
    if (!options.contentDir.empty())
        content.SetContentRoot(std::filesystem::absolute(options.contentDir));
    // The API server's origin; the content source comes from its version check.
    if (!options.serverUrl.empty() && !SDKMananger::SetServerBase(options.serverUrl)) return 2;
    auto init = content.Initialise();
    for (int i = 0; i < 600 && !init->IsDone(); ++i) {
        if (!frame()) {
            e.Shutdown();
            return 0;
        }
    }
    if (!content.IsReady()) {
        std::fprintf(stderr, "qorvadine: the content at %s cannot be read\n",
                     content.ContentRoot().string().c_str());
        return 2;
    }
    // Once the catalog is in: the engine's types register after the game's,
    // which their thread has had the catalog's load to do.
    engine::RegisterEngineComponents();

    engine::ScriptRunner runner(std::cout);
    runner.SetPointLocator([](engine::Node* n) { return engine::LocateOnScreen(n); });
    // Scripts meet what runs beside the game (a test's stand-in server) here.
    runner.SetSignalFolder(engine::DataFolder::Get() / "signals");
    runner.AddCommand("dump save", DumpSave);
    runner.AddCommand("dump file-save", DumpFileSave);
    runner.AddCommand("dump level", DumpLevel);
    runner.AddCommand("dump guide", DumpGuide);
    runner.AddCommand("dump pools", DumpPools);
    runner.AddCommand("dump audio", DumpAudio);
    // The vibrations asked for so far (counted on the desktop).
    runner.AddCommand("dump vibrations",
                      [](const std::vector<std::string>& args, engine::JsonValue& out) {
                          if (!args.empty()) {
                              out.Set("error", "dump vibrations takes no argument");
                              return false;
                          }
                          out.Set("vibrations", Vibration::Count());
                          return true;
                      });
    runner.AddCommand("screenshot", Screenshot);
    runner.AddCommand("clock advance", ClockAdvance);
    runner.AddCommand("scene-time", SceneTime);
    runner.AddCommand("background",
                      [&e](const std::vector<std::string>& args, engine::JsonValue& out) {
                          return Background(e, args, out);
                      });
    bool scriptOk = runner.Load(script);
    if (e.Scenes().CanLoad(options.firstScene)) e.Scenes().LoadScene(options.firstScene);

    GameLoopStops stops;
    stops.exitScene = options.exitOnScene;
    if (!options.scriptFile.empty())
        stops.scriptFrameLimit = kMaxScriptFrames;
    else if (!window && options.exitOnScene.empty())
        stops.frameLimit = kFramesWithoutScript;
    const GameLoopEnd end =
        RunGameLoop(e, frame, options.scriptFile.empty() ? nullptr : &runner, stops);
    int exitCode = 0;
    if (end == GameLoopEnd::ScriptTooLong) {
        std::fprintf(stderr, "qorvadine: the script ran too long\n");
        exitCode = 1;
    }
    engine::Preferences::Instance().Save();
    if (!scriptOk || runner.Failures() > 0) exitCode = 1;
    if (options.endWithoutTeardown) {
        // Destroying every node, asset and loaded file took longer than the
        // hall's own start; nothing in it writes anything. The content
        // workers finish the file they are on, so none is left half written.
        content.StopWork();
        std::cout.flush();
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
    return exitCode;
}
