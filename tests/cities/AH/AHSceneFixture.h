#pragma once

// Anhui's shipped scene (content/scenes/AH.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace ahscene {

constexpr int kCityID = 33;

class AHSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    AHSceneTest() : ShippedCitySceneTest("AH", kCityID, "ATBaseMananger_AH") {}

    // A button of panel `type`'s body as a player presses it.
    static bool Press(const std::string& type, const std::string& path) {
        return PressButton(PanelPath(type) + "/main/" + path);
    }
    // Every bar slot taken, as by other tasks.
    static void FillBar();
};

}  // namespace ahscene
