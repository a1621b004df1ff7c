#pragma once

// The shipped scene of HB (河北, content/scenes/HB.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace hbscene {

constexpr int kCityID = 19;

class HBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HBSceneTest() : ShippedCitySceneTest("HB", kCityID, "ATBaseMananger_HB") {}
};

}  // namespace hbscene
