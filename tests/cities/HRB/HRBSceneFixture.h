#pragma once

// Harbin's shipped scene (content/scenes/HRB.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace hrbscene {

constexpr int kCityID = 5;

class HRBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HRBSceneTest() : ShippedCitySceneTest("HRB", kCityID, "ATBaseMananger") {}

    void LoadHRB(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace hrbscene
