#pragma once

// A city level's surroundings for the level hub's tests: the run's managers
// as the "App" scene holds them (save, tips, analytics, SDK stand-in, ads,
// configuration), a temporary content folder with the common-resource
// templates, and city scenes built from small JSON documents.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/JsonValue.h"
#include "level/LevelSceneMananger.h"
#include "tests/platform/PlatformTestRig.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/TempFolder.h"

namespace levelhub {

// The common resources: two UI canvases first, as the level gives them the
// scene camera.
std::string CommonRes();

class LevelHubTest : public platformtest::PlatformTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The content folder; a fixture may add or leave out files.
    virtual void WriteContent();
    void Put(const std::string& rel, const std::string& bytes);
    // The shipped content's file or folder `rel` (e.g. the level pop-ups'
    // templates under "resources/LevelCommonRes"), copied whole.
    void PutShipped(const std::string& rel);

    // Souvenir rows costing 100 + absolute id, for the first three cities.
    void SetConfig();

    // A city scene named `name` from a scene document; two frames later its
    // creation and first-frame hooks have run.
    void LoadCity(const std::string& name, const std::string& doc);
    void LoadCity(const std::string& name, const qvtest::scene::Scene& scene);
    void LoadCityDoc(const std::string& name, const engine::JsonValue& d);
    // A city scene holding only the level manager, with `fields` (an object).
    static qvtest::scene::Scene ManagerOnly(const engine::JsonValue& fields = {});
    static LevelSceneMananger* Level();

    qvtest::TempFolder tmp_{"level"};
    std::filesystem::path contentRoot_;
};

}  // namespace levelhub
