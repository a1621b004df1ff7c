#pragma once

// Xinjiang's shipped scene (content/scenes/HYS.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace hysscene {

constexpr int kCityID = 11;

class HYSSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HYSSceneTest() : ShippedCitySceneTest("HYS", kCityID, "ATBaseMananger") {}

    void LoadHYS(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace hysscene
