#pragma once

// Emei's shipped scene for the panel games' tests, with the steps they share:
// a reward taken from its giver and the loss pop-ups answered.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/level/CitySceneFixture.h"

namespace emspanels {

class EmsPanelsTest : public cityscene::CitySceneTest {
protected:
    EmsPanelsTest() : CitySceneTest("EMS", 2) {}
    void LoadEMS(uint64_t seed = 1) { LoadShipped(seed); }

    // Rewarded ads the SDK was asked to show so far.
    int AdsShown() { return Sdk().CountCalls("show"); }
};

}  // namespace emspanels
