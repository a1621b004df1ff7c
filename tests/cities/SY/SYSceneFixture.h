#pragma once

// Sanya's shipped scene, as the game loads it, for tests that play it by taps.

#include "tests/support/level/CitySceneFixture.h"

namespace syscene {

class SYSceneTest : public cityscene::CitySceneTest {
protected:
    SYSceneTest() : CitySceneTest("SY", 1) {}
    void LoadSY(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace syscene
