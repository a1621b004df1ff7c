#pragma once

// Taiwan's shipped scene (content/scenes/TW.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the names of its panels.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace twscene {

constexpr int kCityID = 14;

using cityscene::kPanels;
inline const std::string kOddPanel = kPanels + "Game0_ZBT_Control_TW/main/";
inline const std::string kDialPanel = kPanels + "Game1_SJGL_Control_TW/main/";
inline const std::string kPathPanel = kPanels + "Game2_DJCB_Control_TW/main/";
inline const std::string kLockPanel = kPanels + "Game3_EZJZW_Control_TW/main/";

class TWSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TWSceneTest() : ShippedCitySceneTest("TW", kCityID, "ATBaseMananger") {}
};

}  // namespace twscene
