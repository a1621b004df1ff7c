#pragma once

// Tengwang pavilion's shipped scene (content/scenes/TWG.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace twgscene {

constexpr int kCityID = 6;

class TWGSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TWGSceneTest() : ShippedCitySceneTest("TWG", kCityID, "ATBaseMananger") {}

    void LoadTWG(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace twgscene
