#pragma once

// Laojun mountain's shipped scene (content/scenes/LJS.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace ljsscene {

constexpr int kCityID = 3;

class LJSSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    LJSSceneTest() : ShippedCitySceneTest("LJS", kCityID, "ATBaseManager_LJS") {}

    void LoadLJS(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace ljsscene
