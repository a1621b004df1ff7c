#pragma once

// What the game benches share: a headless driver on 1/60 s frames, a fresh
// data folder, and the run's singletons reset before and after.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/CFGMananger.h"
#include "data/StartupAssetTypes.h"
#include "data/UserFileData.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/CatalogBuilder.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/json/JsonValue.h"
#include "foundation/audio/AudioSourceManager.h"
#include "tests/support/TempFolder.h"
#include "tests/support/platform/GameRoot.h"

namespace bench {

// A content folder's empty label list and its catalog; false with `why` on
// a fault.
inline bool WriteCatalog(const std::filesystem::path& content, std::string& why) {
    std::ofstream(content / "labels.json", std::ios::binary) << R"({"labels": {}, "remote": []})";
    engine::CatalogBuildResult built = engine::CatalogBuilder::Build(content);
    if (!built.catalog || !built.errors.empty()) {
        why = "catalog: " + (built.errors.empty() ? std::string("not built") : built.errors[0]);
        return false;
    }
    bool changed = false;
    return engine::CatalogBuilder::Write(content, *built.catalog, changed, why);
}

class GameRig {
public:
    explicit GameRig(const char* folder) : tmp_(folder), driver_(1.0 / 60.0) {}
    ~GameRig() {
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
        engine::DataFolder::SetPath({});
    }
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    engine::HeadlessDriver& Driver() { return driver_; }

    // One frame per iteration, with logging back on afterwards; the lines
    // the frames would have logged (a frame should log nothing).
    int TimeFrames(benchmark::State& state) {
        int logLines = 0;
        const int listener = engine::Log::AddListener(
            [&logLines](engine::LogLevel, std::string_view) { ++logLines; });
        for (auto _ : state) driver_.Frame(1.0 / 60.0);
        engine::Log::RemoveListener(listener);
        engine::Log::SetEnabled(true);
        return logLines;
    }

protected:
    // The engine's components, the content system on `content`, and the
    // game's root with empty texts and `tables`, one frame run: empty on
    // success, else what went wrong.
    std::string StartGame(const std::filesystem::path& content,
                          std::shared_ptr<WCFGDataAsset> tables) {
        engine::RegisterEngineComponents();
        engine::ContentSystem& c = driver_.GetEngine().Service<engine::ContentSystem>();
        c.SetContentRoot(content);
        auto init = c.Initialise();
        if (!StepUntil([&] { return init->IsDone(); }) || !init->Succeeded())
            return "content system did not start";
        CFGMananger* cfg = qvtest::MakeGameRoot().cfg;
        cfg->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        cfg->SetWCFGDataAsset(std::move(tables));
        driver_.Frames(1);
        return {};
    }

    // The content system on the game's own content folder and the game's
    // root with the shipped texts and tables, as a start leaves them: empty
    // on success, else what went wrong.
    std::string StartShippedGame(qvtest::GameRoot& game) {
        engine::RegisterEngineComponents();
        engine::ContentSystem& c = driver_.GetEngine().Service<engine::ContentSystem>();
        c.SetContentRoot(std::filesystem::path(QV_SOURCE_DIR) / "content");
        auto init = c.Initialise();
        if (!StepUntil([&] { return init->IsDone(); }) || !init->Succeeded())
            return "content system did not start";
        RegisterStartupAssetTypes();
        game = qvtest::MakeGameRoot();
        auto texts = c.Load("LocalLizationData");
        auto tables = c.Load("DataConfig");
        if (!StepUntil([&] { return texts->IsDone() && tables->IsDone(); }) ||
            !texts->Succeeded() || !tables->Succeeded())
            return "configuration did not load";
        game.cfg->SetWLocalizationDataAsset(texts->As<WLocalLizationAsset>());
        game.cfg->SetWCFGDataAsset(tables->As<WCFGDataAsset>());
        return {};
    }

    // Registers the scene document `text` as `name` and loads it: empty on
    // success, else what went wrong.
    std::string LoadSceneDocument(const std::string& name, const std::string& text) {
        auto parsed = engine::JsonValue::Parse(text);
        if (!parsed) return name + " scene: " + parsed.error;
        engine::JsonValue scene = parsed.value;
        engine::Engine& e = driver_.GetEngine();
        e.Scenes().Register(name, [scene, name](engine::Scene& s) {
            return engine::SceneFile::BuildScene(scene, s, name);
        });
        e.Scenes().LoadScene(name);
        return {};
    }

    // A phone's screen and an empty data folder, as at a first start.
    void FreshRun() {
        engine::Screen::SetSize(720, 1280);
        engine::DataFolder::SetPath(tmp_ / "data");
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
        AudioSourceManager::ReleaseInstance();
    }
    // Content loads run on worker threads: frames are stepped with a short
    // real pause until done; the bound keeps a broken set-up from hanging.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            driver_.Frames(1);
        }
        return done();
    }

    qvtest::TempFolder tmp_;
    engine::HeadlessDriver driver_;
};

}  // namespace bench
