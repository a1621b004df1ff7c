#pragma once

// Suzhou's shipped scene (content/scenes/SZ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the names of its panels and windows.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace szscene {

constexpr int kCityID = 13;

using cityscene::kPanels;
inline const std::string kPanel2 = kPanels + "SZ_TC_02/main/";
inline const std::string kValueWindow = kPanels + "SZ_TC_02_ChooseValuePanel/main/";
inline const std::string kPanel3 = kPanels + "SZ_TC_03/main/";
inline const std::string kPanel5 = kPanels + "SZ_TC_05/main/";
inline const std::string kPanel7 = kPanels + "SZ_TC_07/main/";
inline const std::string kNumberWindow = kPanels + "SZ_TC_07_ChooseNumberPanel/main/";

class SZSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    SZSceneTest() : ShippedCitySceneTest("SZ", kCityID, "ATBaseMananger_SZ") {}
};

}  // namespace szscene
