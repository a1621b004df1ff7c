#pragma once

// Xi'an's shipped scene (content/scenes/XA.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps.

#include <gtest/gtest.h>

#include "tests/support/level/CitySceneFixture.h"

namespace xascene {

constexpr int kCityID = 28;

class XASceneTest : public cityscene::ShippedCitySceneTest {
protected:
    XASceneTest() : ShippedCitySceneTest("XA", kCityID, "ATBaseMananger") {}
};

}  // namespace xascene
