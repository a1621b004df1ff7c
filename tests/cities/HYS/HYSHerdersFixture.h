#pragma once

// Xinjiang's shipped scene for the herders' tasks: the giver's request,
// element taps and colliders, as a player meets them.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/random/RandomGenerator.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysherders {

class HerdersTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        LoadHYS();
    }
    static AT_TaskItem* ItemOf(int slot, int i) { return Get<AT_TaskItem>(TaskItem(slot, i)); }
    // Seeds the generator so that its next uniform draw in [0, n) is `r`.
    static void SeedForDraw(int r, int n) {
        for (uint64_t s = 1; s < 1000; ++s) {
            engine::Random::SetSeed(s);
            if (engine::Random::Int(0, n) != r) continue;
            engine::Random::SetSeed(s);
            return;
        }
        FAIL() << "no seed draws " << r;
    }
};

}  // namespace hysherders
