#pragma once

// The shipped scene of LS (拉萨, content/scenes/LS.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace lsscene {

constexpr int kCityID = 17;

class LSSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    LSSceneTest() : ShippedCitySceneTest("LS", kCityID, "ATBaseMananger") {}
};

}  // namespace lsscene
