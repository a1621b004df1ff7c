#pragma once

// The rice terraces's shipped scene (content/scenes/TT.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace ttscene {

constexpr int kCityID = 12;

class TTSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TTSceneTest() : ShippedCitySceneTest("TT", kCityID, "ATBaseMananger_TT") {}

    void LoadTT(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace ttscene
