#pragma once

// Guangdong's shipped scene (content/scenes/GD.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace gdscene {

constexpr int kCityID = 21;

class GDSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    GDSceneTest() : ShippedCitySceneTest("GD", kCityID, "ATBaseMananger_GD") {}
};

}  // namespace gdscene
