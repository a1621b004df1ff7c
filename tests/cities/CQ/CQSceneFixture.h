#pragma once

// Chongqing's shipped scene (content/scenes/CQ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace cqscene {

constexpr int kCityID = 26;

class CQSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    CQSceneTest() : ShippedCitySceneTest("CQ", kCityID, "ATBaseMananger_CQ") {}
};

}  // namespace cqscene
