#pragma once

// The shipped scene of HZ (杭州, content/scenes/HZ.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps, with the paths of its panels.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace hzscene {

constexpr int kCityID = 18;

using cityscene::kPanels;
inline const std::string kCutting = kPanels + "TC_Game0_FNTK_HZ/main/";
inline const std::string kLock = kPanels + "TC_Game1_DJJ_HZ/main/";
inline const std::string kCatch = kPanels + "TC_Game2_BQLJS_HZ/main/";
inline const std::string kColouring = kPanels + "TC_Game3_LP_HZ/main/";
inline const std::string kFloor1 = kPanels + "TC_Game4_1_SCBGL_HZ/main/";
inline const std::string kFloor2 = kPanels + "TC_Game4_2_SCBGL_HZ/main/";
inline const std::string kFloor3 = kPanels + "TC_Game4_3_SCBGL_HZ/main/";
inline const std::string kFloor4 = kPanels + "TC_Game4_4_SCBGL_HZ/main/";
inline const std::string kFloor5 = kPanels + "TC_Game4_5_SCBGL_HZ/main/";

class HZSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HZSceneTest() : ShippedCitySceneTest("HZ", kCityID, "ATBaseMananger") {}
};

}  // namespace hzscene
