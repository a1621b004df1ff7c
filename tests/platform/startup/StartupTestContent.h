#pragma once

// A content folder for the start-up's tests: the game's own loading and hall
// scenes, toast and box templates, small configuration and text assets with
// nine loading tips, and a first city scene "DH". Plus a game root like the
// one of the "App" scene.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/StartupAssetTypes.h"
#include "data/UserFileData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/AssetCheckUrl.h"
#include "foundation/startup/SceneProcesser.h"
#include "platform/MessageBox.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/SmallHall.h"

namespace startuptest {

inline constexpr const char* kTexts = R"({"nowLanguage": 0, "languages": [
  {"languageName": "简体中文",
   "cfgInfo": {"mapNameInfo": ["敦煌"], "provinceNameInfo": ["甘肃"]},
   "dynamicTextDic": {"10000": "tip0", "10001": "tip1", "10002": "tip2", "10003": "tip3",
                      "10004": "tip4", "10005": "tip5", "10006": "tip6", "10007": "tip7",
                      "10008": "tip8", "20024": "收集栏已满"}}]})";

inline constexpr const char* kConfig = R"({
  "mapCfgDataAsset": {"_mapCfgs": [{"_mapID": 0, "_mapName": "敦煌"}]}})";

inline std::string CityScene() {
    return qvtest::scene::Scene{qvtest::scene::Obj("CityRoot")}.Text();
}

class StartupTest : public qvtest::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        ResetStores();
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
        const std::filesystem::path game = qvtest::RepoRoot() / "content";
        for (const char* rel :
             {"scenes/loading.json", "resources/MessageBox/MessageBox.json",
              "resources/TipsFc/TipsFc.json", "resources/TipsCanvas/TipsCanvas.json"})
            Put(rel, qvtest::ReadFile(game / rel));
        Put("scenes/HallRoom.json", qvtest::SmallHallScene());
        Put("scenes/DH.json", CityScene());
        Put("config/LocalLizationData.json", kTexts);
        Put("config/DataConfig.json", kConfig);
        Put("labels.json", Labels());
        BeforeCatalog();
        qvtest::BuildCatalog(root_);
        AfterCatalog();
        ASSERT_TRUE(Ready());
        RegisterStartupAssetTypes();
    }

    void TearDown() override {
        MessageBox::Dispose();
        SceneProcesser::SetGuidePresenceSource(nullptr);
        AssetCheckUrl::assetCheckURL.clear();
        engine::Log::SetEnabled(true);
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
        ResetStores();
        ContentTest::TearDown();
    }

    // Hooks for fixtures whose content differs.
    virtual std::string Labels() const {
        return R"({"labels": {"Local": ["scenes/", "config/"]}, "remote": []})";
    }
    virtual void BeforeCatalog() {}
    virtual void AfterCatalog() {}

    static void ResetStores() {
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
    }

    // The root's managers without GameConfig: the save, the configuration
    // holder and the three audio sources, surviving scene loads.
    engine::Node* MakeGameRoot() {
        engine::Node* root = engine::Node::Create("GameRoot");
        for (int i = 0; i < 3; ++i) root->AddComponent<engine::AudioSource>();
        AudioSourceManager::RegisterGameRoot(root);
        root->AddComponent<DataManager>();
        root->AddComponent<CFGMananger>();
        engine::MarkPersistent(root);
        return root;
    }

    // The language asset, for toasts and tips.
    void LoadTexts() {
        auto h = engine::Content().Load("LocalLizationData");
        ASSERT_TRUE(h->Succeeded());
        ASSERT_TRUE(CFGMananger::Instance());
        CFGMananger::Instance()->SetWLocalizationDataAsset(h->As<WLocalLizationAsset>());
    }

    std::string ActiveScene() {
        engine::Scene* s = E().Scenes().ActiveScene();
        return s ? s->Name() : "";
    }

    // Frames with a short real pause, for work on the content threads.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
        return done();
    }
    bool StepUntilScene(const std::string& name) {
        return StepUntil([&] { return ActiveScene() == name; });
    }
};

}  // namespace startuptest
