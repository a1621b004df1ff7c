#pragma once

// The shipped scene of Ningxia (content/scenes/NX.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the paths of its panels.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace nxscene {

constexpr int kCityID = 16;

using cityscene::kPanels;
inline const std::string kMoonPanel = kPanels + "TC_Game0_ZXSL_NX/main/";
inline const std::string kClouds = kPanels + "TC_Game0_ZXSL_Moon_NX/main/";
inline const std::string kLockPanel = kPanels + "TC_Game1_YXLP_NX/main/";
inline const std::string kDeskPanel = kPanels + "TC_Game2_KZYHQ_NX/main/";
inline const std::string kSkewerPanel = kPanels + "TC_Game3_JXYRG_NX/main/";
inline const std::string kDoorPanel = kPanels + "TC_Game4_NMBDoor_NX/main/";
inline const std::string kFightPanel = kPanels + "TC_Game5_NMB_NX/main/";
inline const std::string kPuppetPanel = kPanels + "TC_Game6_JMMO_NX/main/";

class NXSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    NXSceneTest() : ShippedCitySceneTest("NX", kCityID, "ATBaseManager_NX") {}

    // A visit that offers slot 0's giver (slot 13's souvenir taken
    // before) or slot 13's (slot 0's taken).
    void LoadOffering(int slot) { Visit({slot == 0 ? 13 : 0}); }
};

}  // namespace nxscene
