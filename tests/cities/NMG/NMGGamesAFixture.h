#pragma once

// Inner Mongolia's shipped scene for the egg, knife and cauldron panels:
// the scene loaded with chosen slots finished, and the steps their tests
// share (a player's tap, the souvenir taken, the loss pop-ups answered).

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/android/DesktopSdk.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace nmggames {

class NMGGamesTest : public nmgscene::NMGSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadNMG(seed);
    }
    // The success pop-up came and went.
    void WaitOutSuccess() {
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
        ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
        StepSeconds(0.5);
    }
};

}  // namespace nmggames
