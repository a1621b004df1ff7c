#pragma once

// The shipped scene of NX (宁夏, content/scenes/NX.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace nxscene {

constexpr int kCityID = 16;

class NXSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    NXSceneTest() : ShippedCitySceneTest("NX", kCityID, "ATBaseManager_NX") {}
};

}  // namespace nxscene
