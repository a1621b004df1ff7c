#pragma once

// Beijing's shipped scene (content/scenes/BJ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "data/CFGMananger.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/data/CFGTestContent.h"
#include "tests/level/CitySceneFixture.h"

namespace bjscene {

constexpr int kCityID = 7;

class BJSceneTest : public cityscene::CitySceneTest {
protected:
    BJSceneTest() : CitySceneTest("BJ", kCityID) {}

    // The shipped configuration and texts in place of the hub's small ones:
    // the city's level row and the texts its tasks read.
    void SetUp() override {
        CitySceneTest::SetUp();
        CFGMananger* cfg = CFGMananger::Instance();
        ASSERT_TRUE(cfg);
        cfg->localLizationData.reset();
        cfg->SetWLocalizationDataAsset(
            cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData"));
        cfg->cfg.reset();
        cfg->SetWCFGDataAsset(cfgtest::LoadConfig<WCFGDataAsset>("DataConfig"));
    }

    void LoadBJ(uint64_t seed = 1) { LoadShipped(seed); }
    bool Taken(int slot) { return data_->BaseIDGetLevelData(kCityID)->souvenirIsGet.at(slot); }
    static ATBaseMananger* Tasks() { return Get<ATBaseMananger>("ATBaseMananger_BJ"); }
};

}  // namespace bjscene
