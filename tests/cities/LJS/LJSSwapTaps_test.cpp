// The panels' tap targets reached by a finger on the screen, as a player
// reaches them: nothing of the layout covers them.

#include <gtest/gtest.h>

#include "cities/LJS/AT_IssueTask_MDC_LJS.h"
#include "cities/LJS/TC_Game0_GJT_LJS.h"
#include "cities/LJS/TC_Game3_JD_LJS.h"
#include "tests/cities/LJS/LJSSwapFixture.h"

namespace {

// Adds nothing to the fixture and just gives these tests a suite name of their own.
class LJSSwapTapsTest : public ljsswaps::LJSSwapTest {};

TEST_F(LJSSwapTapsTest, PlatesAndBeamsAnswerFingersInTheirPanels) {
    Load();
    auto* plates = Get<TC_Game0_GJT_LJS>("TC_Game0_GJT_LJS");
    auto* beams = Get<TC_Game3_JD_LJS>("TC_Game3_JD_LJS");
    ASSERT_TRUE(plates && beams);

    // A building in the scene needs the camera moved over it first, which FingerTap does; targets
    // inside an open panel are tapped where they already are on the screen.
    ASSERT_TRUE(FingerTap("LJS_GuanJingTai/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt("TC_Game0_GJT_LJS/main"));
    // The giver comes first because the plates do not answer until the task has been triggered.
    ASSERT_TRUE(TapScreen("TC_Game0_GJT_LJS/main/giver_8/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(Get<AT_IssueTask_MDC_LJS>("task_8")->isTriggerTask);
    ASSERT_TRUE(TapScreen("TC_Game0_GJT_LJS/main/plates/pan_3"));
    EXPECT_TRUE(plates->alreadyOneOnChecked);
    EXPECT_EQ(plates->alreadyOnCheckedIndex, 3);
    // The first panel is closed before the next building is tapped, so that it does not lie over
    // it.
    ASSERT_TRUE(PressAt("TC_Game0_GJT_LJS/main/btn_Close"));
    StepSeconds(0.5);

    ASSERT_TRUE(FingerTap("LJS_JinDan/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt("TC_Game3_JD_LJS/main"));
    ASSERT_TRUE(TapScreen("TC_Game3_JD_LJS/main/beam_2"));
    EXPECT_EQ(beams->clickTimes[2], 1);
}

}  // namespace
