#pragma once

// Yuchang tulou's shipped scene (content/scenes/YCL.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace yclscene {

constexpr int kCityID = 8;

class YCLSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    YCLSceneTest() : ShippedCitySceneTest("YCL", kCityID, "ATBaseMananger") {}

    void LoadYCL(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace yclscene
