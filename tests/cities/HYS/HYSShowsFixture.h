#pragma once

// Xinjiang's shipped scene for the two show games: their stages open the
// host panels, whose givers, items and buttons are played by taps.

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysshows {

class ShowsTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        Finished({});
        LoadHYS();
    }
    // Opens the panel by its stage and asks its giver.
    void OpenAndAsk(const std::string& stage, const std::string& main, int slot) {
        Tap(stage);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(main));
        Tap(main + "giver_" + std::to_string(slot));
        StepSeconds(0.5);
    }
};

}  // namespace hysshows
