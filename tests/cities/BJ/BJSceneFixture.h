#pragma once

// Beijing's shipped scene (content/scenes/BJ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace bjscene {

constexpr int kCityID = 7;

class BJSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    BJSceneTest() : ShippedCitySceneTest("BJ", kCityID, "ATBaseMananger_BJ") {}

    void LoadBJ(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace bjscene
