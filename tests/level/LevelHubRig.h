#pragma once

// A city level's surroundings for the level hub's tests: the run's managers
// as the "App" scene holds them (save, tips, analytics, SDK stand-in, ads,
// configuration), a temporary content folder with the common-resource
// templates, and city scenes built from small JSON documents.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/io/DataFolder.h"
#include "level/LevelSceneMananger.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/platform/PlatformTestRig.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TempFolder.h"

namespace levelhub {

// The common resources: two UI canvases first, as the level gives them the
// scene camera.
inline std::string CommonRes() {
    namespace sb = qvtest::scene;
    return sb::Template(sb::Obj("LevelCommonRes")
                            .Children({sb::Obj("Canvas_Level_UI").With(sb::Comp("Canvas")),
                                       sb::Obj("Canvas_Level_TC").With(sb::Comp("Canvas"))}))
        .Dump();
}

class LevelHubTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        engine::RegisterEngineComponents();
        contentRoot_ = tmp_ / "content";
        qvtest::WriteFile(contentRoot_ / "labels.json", R"({"labels": {}, "remote": []})");
        WriteContent();
        qvtest::BuildCatalog(contentRoot_);
        engine::ContentSystem& c = E().Service<engine::ContentSystem>();
        c.SetContentRoot(contentRoot_);
        auto init = c.Initialise();
        StepUntilDone(*init);
        ASSERT_TRUE(init->Succeeded());
        SetConfig();
    }
    void TearDown() override { PlatformTest::TearDown(); }

    // The content folder; a fixture may add or leave out files.
    virtual void WriteContent() { Put("templates/LevelCommonRes.json", CommonRes()); }
    void Put(const std::string& rel, const std::string& bytes) {
        qvtest::WriteFile(contentRoot_ / rel, bytes);
    }
    // The shipped content's file or folder `rel` (e.g. the level pop-ups'
    // templates under "resources/LevelCommonRes"), copied whole.
    void PutShipped(const std::string& rel) {
        namespace fs = std::filesystem;
        fs::create_directories((contentRoot_ / rel).parent_path());
        fs::copy(qvtest::RepoRoot() / "content" / rel, contentRoot_ / rel,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // Souvenir rows costing 100 + absolute id, for the first three cities.
    void SetConfig() {
        CFGMananger* cfg = root_->AddComponent<CFGMananger>();
        cfg->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        auto asset = std::make_shared<WCFGDataAsset>();
        for (int id = 0; id < 45; ++id) {
            SouvenirCFG row;
            row.souvenirID = id;
            row.cityBelongSouvenir = id / 15;
            row.souvenirCost = 100 + id;
            asset->souvenirCfgDataAsset._SouvenirCfgs.push_back(row);
        }
        cfg->SetWCFGDataAsset(asset);
    }

    // A city scene named `name` from a scene document; two frames later its
    // creation and first-frame hooks have run.
    void LoadCity(const std::string& name, const std::string& doc) {
        auto parsed = engine::JsonValue::Parse(doc);
        ASSERT_TRUE(parsed) << parsed.error;
        LoadCityDoc(name, parsed.value);
    }
    void LoadCity(const std::string& name, const qvtest::scene::Scene& scene) {
        LoadCityDoc(name, scene.Doc());
    }
    void LoadCityDoc(const std::string& name, const engine::JsonValue& d) {
        E().Scenes().Register(name, [d, name](engine::Scene& s) {
            return engine::SceneFile::BuildScene(d, s, name);
        });
        E().Scenes().LoadScene(name);
        StepFrames(2);
    }
    // A city scene holding only the level manager, with `fields` (an object).
    static qvtest::scene::Scene ManagerOnly(const engine::JsonValue& fields = {}) {
        namespace sb = qvtest::scene;
        return sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger").Fields(fields))};
    }
    LevelSceneMananger* Level() { return LevelSceneMananger::Instance(); }

    qvtest::TempFolder tmp_{"level"};
    std::filesystem::path contentRoot_;
};

}  // namespace levelhub
