#pragma once

// Fenghuang old town's shipped scene (content/scenes/FHGZ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace fhgzscene {

constexpr int kCityID = 10;

class FHGZSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    FHGZSceneTest() : ShippedCitySceneTest("FHGZ", kCityID, "ATBaseMananger") {}

    void LoadFHGZ(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace fhgzscene
