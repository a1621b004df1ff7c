/*
 * Checks that on the desktop a vibration raises a counter and makes no Android bridge call.
 */
#include "platform/Vibration.h"

#include <gtest/gtest.h>

#include "tests/platform/PlatformTestRig.h"

namespace {

class VibrationTest : public platformtest::PlatformTest {};

TEST_F(VibrationTest, OnTheDesktopEachVibrationIsCountedAndNothingReachesTheBridge) {
    // The counter is static, so calls from earlier tests must be cleared before counting.
    Vibration::ResetCount();
    Vibration::Vibrate();
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::Count(), 2);
    for (const auto& call : engine::AndroidBridge::Get().StandIn()->Calls())
        EXPECT_NE(call.method, "Vibrate");
    Vibration::ResetCount();
    EXPECT_EQ(Vibration::Count(), 0);
}

}  // namespace
