#pragma once

// Yuchang tulou's shipped scene for the courtyard's four tasks, played by
// taps: the blinking finds (slot 1), the wheel (2), the windmills (3) and the
// lanterns (4).

#include <algorithm>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/YCL/YCLSceneFixture.h"

namespace yclcourtyard {

class CourtyardTest : public yclscene::YCLSceneTest {
protected:
    void SetUp() override {
        YCLSceneTest::SetUp();
        Finished({});
        LoadYCL();
    }
};

}  // namespace yclcourtyard
