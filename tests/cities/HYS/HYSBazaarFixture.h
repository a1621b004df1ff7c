#pragma once

// Xinjiang's shipped scene for the bazaar's tasks: givers, items and their
// colliders, as a player meets them. The bazaar's objects are scene roots.

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HYS/HYSSceneFixture.h"

namespace hysbazaar {

class BazaarTest : public hysscene::HYSSceneTest {
protected:
    void SetUp() override {
        HYSSceneTest::SetUp();
        if (loadOnSetUp_) LoadHYS();
    }
    template <class T>
    static T* TaskOf(int slot) {
        return Get<T>(TaskPath(slot));
    }
    void Find(int slot, int i) {
        Tap(Item(slot, i));
        StepSeconds(0.1);
    }
    static bool AnyBoxOn(int slot, int items) {
        for (int i = 0; i < items; ++i)
            if (BoxOn(Item(slot, i))) return true;
        return false;
    }

    bool loadOnSetUp_ = true;
};

}  // namespace hysbazaar
