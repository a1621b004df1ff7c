#pragma once

// Shanghai's shipped scene (content/scenes/SH.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the names of its panels.

#include <gtest/gtest.h>

#include <string>

#include "level/tasks/ATBaseMananger.h"
#include "tests/support/level/CitySceneFixture.h"

namespace shscene {

constexpr int kCityID = 15;

using cityscene::kPanels;
inline const std::string kDials = kPanels + "TC_Game0_YLYMP_SH/main/";
inline const std::string kKeypad = kPanels + "TC_Game1_SHRX_SH/main/";
inline const std::string kBoxes = kPanels + "SH_Boxes_2/main/";
inline const std::string kBubbles = kPanels + "TC_Game3_SHYD_SH/main/";
inline const std::string kWindow = kPanels + "SH_Window_4/main/";

class SHSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    SHSceneTest() : ShippedCitySceneTest("SH", kCityID, "ATBaseMananger") {}

    void SetUp() override {
        ShippedCitySceneTest::SetUp();
        Visit();
    }
    // The visit's givers used up (`none`) or free again.
    void GiversUsedUp(bool none) { Tasks()->oncGameMaxTriggerCount = none ? 0 : 4; }
};

}  // namespace shscene
