#pragma once

// The shipped scene of Macao (澳门, content/scenes/Macao.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace macaoscene {

constexpr int kCityID = 29;

class MacaoSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    MacaoSceneTest() : ShippedCitySceneTest("Macao", kCityID, "ATBaseMananger") {}
};

}  // namespace macaoscene
