#pragma once

// Yuchang tulou's shipped scene for the market's tasks, as a player meets
// them: givers, items, their colliders and the texts they read. The
// market's objects are scene roots.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclmarket {

class MarketTest : public yclscene::YCLSceneTest {
protected:
    void SetUp() override {
        YCLSceneTest::SetUp();
        LoadYCL();
    }
    template <class T>
    static T* TaskOf(int slot) {
        return Get<T>(TaskPath(slot));
    }
    void Find(int slot, int i) {
        Tap(Item(slot, i));
        StepSeconds(0.1);
    }
};

}  // namespace yclmarket
