#pragma once

// The shipped scene of HZ (杭州, content/scenes/HZ.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace hzscene {

constexpr int kCityID = 18;

class HZSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HZSceneTest() : ShippedCitySceneTest("HZ", kCityID, "ATBaseMananger") {}
};

}  // namespace hzscene
