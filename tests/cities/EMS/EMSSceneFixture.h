#pragma once

// Emei's shipped scene, as the game loads it, for tests that play it by taps.

#include "tests/support/level/CitySceneFixture.h"

namespace emsscene {

class EMSSceneTest : public cityscene::CitySceneTest {
protected:
    EMSSceneTest() : CitySceneTest("EMS", 2, true) {}
    void LoadEMS(uint64_t seed = 1) { LoadShipped(seed); }
};

}  // namespace emsscene
