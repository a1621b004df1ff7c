#pragma once

// The shipped scene of JL (吉林, content/scenes/JL.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace jlscene {

constexpr int kCityID = 27;

class JLSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    JLSceneTest() : ShippedCitySceneTest("JL", kCityID, "ATBaseMananger_JL") {}
};

}  // namespace jlscene
