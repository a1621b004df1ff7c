#pragma once

// The shipped scene of YN (云南, content/scenes/YN.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace ynscene {

constexpr int kCityID = 24;

class YNSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    YNSceneTest() : ShippedCitySceneTest("YN", kCityID, "ATBaseMananger_YN") {}
};

}  // namespace ynscene
