#include <gtest/gtest.h>

#include "cities/DH/Rotate_TS1_DH.h"
#include "cities/DH/TheaterATTask_DH.h"
#include "engine/core/Engine.h"
#include "tests/theater/TheaterRig.h"

namespace {

namespace sb = qvtest::scene;
using theatertest::TheaterTest;

// The spinners wait for the start window, turn with the run and go on after
// it has ended.
TEST_F(TheaterTest, DunhuangSpinnersTurnFromTheStart) {
    sb::Obj spinner =
        sb::Obj("Spinner").With(sb::Comp("Rotate_TS1_DH").Id(600).Field("rotateSpeed", 90.0));
    LoadTheater(1, "TheaterLevelSceneManager",
                sb::Comp("TheaterATTask_DH").Field("rotates", sb::Refs({600})), 100, {spinner});
    auto* spin = engine::FindObjectOfType<Rotate_TS1_DH>();
    ASSERT_NE(spin, nullptr);
    StepSeconds(0.5);
    EXPECT_FALSE(spin->isCanRotate);
    Start();
    EXPECT_TRUE(spin->isCanRotate);
    Tap(0);
    EXPECT_TRUE(Task()->isTaskEnd);
    const float z = spin->GetNode()->LocalEulerAngles().z;
    StepFrame(0.5);
    EXPECT_NE(spin->GetNode()->LocalEulerAngles().z, z);
    // The start was taken off the run's start actions with the end.
    EXPECT_EQ(Level()->gameStartAciton.Count(), 0u);
}

}  // namespace
