/*
 * Runs two nodes with the same speed for a second, one allowed to turn and one not, then withdraws
 * the permission and checks that the first keeps its angle.
 */
#include "cities/DH/Rotate_TS1_DH.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/cities/DH/SceneEffectsFixture.h"

namespace {

using dhsmall::SceneEffectsTest;

class RotateTest : public SceneEffectsTest {};

TEST_F(RotateTest, TurnsAboutItsForwardAxisOnlyWhileAllowed) {
    using qvtest::scene::Comp, qvtest::scene::Obj;
    Load({Obj("Wheel").With(
              Comp("Rotate_TS1_DH").Field("rotateSpeed", 30).Field("isCanRotate", true)),
          Obj("Still").With(Comp("Rotate_TS1_DH").Field("rotateSpeed", 30))});
    StepFrames(1);
    const float start = At("Wheel")->LocalEulerAngles().z;
    StepSeconds(1);
    // Angles wrap at 360, so a turn of 30 may show as a difference of -330; adding 360 and taking
    // the remainder gives 30 either way.
    EXPECT_NEAR(std::fmod(At("Wheel")->LocalEulerAngles().z - start + 360, 360), 30, 0.01);
    EXPECT_EQ(At("Wheel")->LocalEulerAngles().x, 0);
    EXPECT_NEAR(At("Still")->LocalEulerAngles().z, 0, 1e-6) << "never allowed, never moves";

    At("Wheel")->GetComponent<Rotate_TS1_DH>()->isCanRotate = false;
    const float stopped = At("Wheel")->LocalEulerAngles().z;
    StepSeconds(1);
    EXPECT_EQ(At("Wheel")->LocalEulerAngles().z, stopped);
}

}  // namespace
