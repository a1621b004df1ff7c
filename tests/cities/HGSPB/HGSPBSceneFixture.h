#pragma once

// Huangguoshu waterfall's shipped scene (content/scenes/HGSPB.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace hgspbscene {

constexpr int kCityID = 9;

class HGSPBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HGSPBSceneTest() : ShippedCitySceneTest("HGSPB", kCityID, "ATBaseMananger_HGSPB") {}

    void LoadHGSPB(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace hgspbscene
