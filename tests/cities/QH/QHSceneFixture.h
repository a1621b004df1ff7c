#pragma once

// The shipped scene of QH (青海, content/scenes/QH.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace qhscene {

constexpr int kCityID = 32;

class QHSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    QHSceneTest() : ShippedCitySceneTest("QH", kCityID, "ATBaseMananger_QH") {}
};

}  // namespace qhscene
