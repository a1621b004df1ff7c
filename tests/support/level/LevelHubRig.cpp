/*
 * Builds a throwaway content folder, catalogs it, brings up the content system on it and gives the
 * run's configuration a made-up souvenir table. After that a test can load city scenes given as
 * JSON text, a parsed document or a builder scene; the three forms end in one loader. Derived
 * fixtures choose what the folder holds by overriding a hook that set-up calls along the way.
 */
#include "tests/support/level/LevelHubRig.h"

#include <memory>

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "level/LevelSceneMananger.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/RepoRoot.h"

namespace levelhub {

namespace sb = qvtest::scene;

std::string CommonRes() {
    return sb::Template(sb::Obj("LevelCommonRes")
                            .Children({sb::Obj("Canvas_Level_UI").With(sb::Comp("Canvas")),
                                       sb::Obj("Canvas_Level_TC").With(sb::Comp("Canvas"))}))
        .Dump();
}

void LevelHubTest::SetUp() {
    PlatformTest::SetUp();
    engine::RegisterEngineComponents();
    contentRoot_ = tmp_ / "content";
    qvtest::WriteFile(contentRoot_ / "labels.json", R"({"labels": {}, "remote": []})");
    // Files have to be written before BuildCatalog runs; one Put later lands on disk, but the
    // catalog was built without it.
    WriteContent();
    qvtest::BuildCatalog(contentRoot_);
    engine::ContentSystem& c = E().Service<engine::ContentSystem>();
    c.SetContentRoot(contentRoot_);
    auto init = c.Initialise();
    StepUntilDone(*init);
    ASSERT_TRUE(init->Succeeded());
    SetConfig();
}

void LevelHubTest::TearDown() {
    PlatformTest::TearDown();
}

void LevelHubTest::WriteContent() {
    Put("templates/LevelCommonRes.json", CommonRes());
}

void LevelHubTest::Put(const std::string& rel, const std::string& bytes) {
    qvtest::WriteFile(contentRoot_ / rel, bytes);
}

void LevelHubTest::PutShipped(const std::string& rel) {
    namespace fs = std::filesystem;
    // fs::copy creates no missing parent folders, so the parent is made first. With
    // overwrite_existing, a file already Put at the same path is replaced instead of raising an
    // error.
    fs::create_directories((contentRoot_ / rel).parent_path());
    fs::copy(qvtest::RepoRoot() / "content" / rel, contentRoot_ / rel,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void LevelHubTest::SetConfig() {
    CFGMananger* cfg = root_->AddComponent<CFGMananger>();
    cfg->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
    auto asset = std::make_shared<WCFGDataAsset>();
    for (int id = 0; id < 45; ++id) {
        SouvenirCFG row;
        row.souvenirID = id;
        // Integer division gives each city fifteen rows in a run: id 17 falls to city 1 and costs
        // 117, and the last id, 44, falls to city 2 and costs 144.
        row.cityBelongSouvenir = id / 15;
        row.souvenirCost = 100 + id;
        asset->souvenirCfgDataAsset._SouvenirCfgs.push_back(row);
    }
    cfg->SetWCFGDataAsset(asset);
}

void LevelHubTest::LoadCity(const std::string& name, const std::string& doc) {
    auto parsed = engine::JsonValue::Parse(doc);
    // A parse error fails the test and returns here, before a scene is registered or loaded.
    ASSERT_TRUE(parsed) << parsed.error;
    LoadCityDoc(name, parsed.value);
}

void LevelHubTest::LoadCity(const std::string& name, const qvtest::scene::Scene& scene) {
    LoadCityDoc(name, scene.Doc());
}

void LevelHubTest::LoadCityDoc(const std::string& name, const engine::JsonValue& d) {
    // The builder captures the document and the name by value, so it stays valid however long the
    // scene manager holds it, even once the caller's document is gone.
    E().Scenes().Register(
        name, [d, name](engine::Scene& s) { return engine::SceneFile::BuildScene(d, s, name); });
    E().Scenes().LoadScene(name);
    StepFrames(2);
}

qvtest::scene::Scene LevelHubTest::ManagerOnly(const engine::JsonValue& fields) {
    return sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger").Fields(fields))};
}

LevelSceneMananger* LevelHubTest::Level() {
    return LevelSceneMananger::Instance();
}

}  // namespace levelhub
