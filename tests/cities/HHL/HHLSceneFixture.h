#pragma once

// The Yellow Crane tower's shipped scene (content/scenes/HHL.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "cities/HHL/LevelSceneMananger_HHL.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hhlscene {

constexpr int kCityID = 31;

class HHLSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HHLSceneTest() : ShippedCitySceneTest("HHL", kCityID, "ATBaseMananger") {}

    LevelSceneMananger_HHL* Manager() { return dynamic_cast<LevelSceneMananger_HHL*>(Level()); }
};

}  // namespace hhlscene
