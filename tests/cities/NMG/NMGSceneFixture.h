#pragma once

// Inner Mongolia's shipped scene (content/scenes/NMG.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace nmgscene {

constexpr int kCityID = 4;

class NMGSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    NMGSceneTest() : ShippedCitySceneTest("NMG", kCityID, "ATBaseMananger") {}

    void LoadNMG(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace nmgscene
