/*
 * Sets the clock puzzle's hands and checks what follows when they show eight. Each tap adds 1 to a
 * hand's count, szCount for the hour and fzCount for the minute, and moves its target by -30
 * degrees. The clock is solved when a turning hand arrives with the hour at 8 and the minute at 0,
 * both modulo 12. The panel then closes, the spray runs and the vats fill, while the prop appears
 * if the task had been asked for. Tests write the counts directly to start one tap short of that.
 */
#include "cities/TWG/TC_Game4_THYW_TWG.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/random/RandomGenerator.h"

#include "cities/TWG/AT_IssueTask_THYW_TWG.h"
#include "tests/cities/TWG/TWGPuzzleFixture.h"

namespace {

const std::string kPanel = "TC_Game4_THYW_TWG/main/";

class ClockTest : public twgpuzzle_test::TWGPuzzleTest {
protected:
    void SetUp() override {
        TWGPuzzleTest::SetUp();
        LoadTWG();
        task_ = Get<AT_IssueTask_THYW_TWG>("task_1");
        panel_ = Get<TC_Game4_THYW_TWG>("TC_Game4_THYW_TWG");
        ASSERT_TRUE(task_ && panel_);
    }
    void OpenClock() {
        Tap("task_1/TWG_Clock");
        StepSeconds(0.4);
        ASSERT_TRUE(panel_->IsOpen());
    }
    // The clock one hour-hand tap short of eight o'clock.
    void SetAlmostEight() {
        // The minute count of 12 is already a whole turn (12 % 12 = 0), so one hour tap, 7 to 8,
        // is all that is left.
        panel_->szCount = 7;
        panel_->fzCount = 12;
    }
    bool PropShown() { return ShownAt("task_1/TWG_ClockProp"); }
    // The vats fade in, so an alpha of 1 means they are full.
    float VatAlpha() { return task_->gang->color.a; }

    AT_IssueTask_THYW_TWG* task_ = nullptr;
    TC_Game4_THYW_TWG* panel_ = nullptr;
};

TEST_F(ClockTest, TheClockStartsAwayFromEightAndATapTurnsAHandATwelfthClockwise) {
    EXPECT_NE(panel_->szCount % 12, 8) << "a start draw of 8 becomes 9";
    OpenClock();
    const int hours = panel_->szCount;
    const float z = panel_->szMoveEndPos.z;
    ASSERT_TRUE(PressAt(kPanel + "face/hand_hour"));
    EXPECT_EQ(panel_->szCount, hours + 1);
    // When the new target would be a whole turn, as from -330 to -360, it is written as 0 and the
    // plain difference does not hold, so that start is left out.
    if (std::fmod(z - 30, 360.0f) != 0) {
        EXPECT_FLOAT_EQ(panel_->szMoveEndPos.z, z - 30);
    }
    // A target on a whole turn is written as no turn at all.
    panel_->fzMoveEndPos = {0, 0, -330};
    // One tap raises 11 to 12, while the angle goes from -330 to -360 and is stored as 0.
    panel_->fzCount = 11;
    panel_->ClickFZ();
    EXPECT_FLOAT_EQ(panel_->fzMoveEndPos.z, 0);
    EXPECT_EQ(panel_->fzCount % 12, 0) << "the count still rises";
}

TEST_F(ClockTest, AFingerOnEachHandTurnsThatHand) {
    OpenClock();
    // The minute hand lies on top: while both point the same way it covers
    // the hour hand's middle, so it is turned off that hour first.
    const int minutes = panel_->fzCount;
    ASSERT_TRUE(TapScreen(kPanel + "face/hand_minute"));
    EXPECT_EQ(panel_->fzCount, minutes + 1);
    // A turn takes about a second; the next tap waits until the hand has arrived.
    StepSeconds(1.1);
    // The tap may have brought the minute hand onto the hour, as from 2 to 3 with the hour at 3.
    // One more tap clears it.
    if (panel_->szCount % 12 == panel_->fzCount % 12) {
        ASSERT_TRUE(TapScreen(kPanel + "face/hand_minute"));
        StepSeconds(1.1);
    }
    const int hours = panel_->szCount;
    // Read after the possible second tap, so it holds the count the hour hand's tap must leave
    // alone.
    const int turned = panel_->fzCount;
    ASSERT_TRUE(TapScreen(kPanel + "face/hand_hour"));
    EXPECT_EQ(panel_->szCount, hours + 1);
    EXPECT_EQ(panel_->fzCount, turned) << "the hour hand's tap went to the minute hand";
}

TEST_F(ClockTest, EightOClockWhileTheTaskRunsSpraysShowsThePropAndItsTapCompletesTheTask) {
    Ask(TaskGiver(1));
    ASSERT_TRUE(task_->isTaskTrigger);
    OpenClock();
    SetAlmostEight();
    panel_->ClickSZ();
    StepSeconds(0.9);
    EXPECT_TRUE(panel_->IsOpen()) << "solved only when the hand arrives";
    StepSeconds(0.2);
    EXPECT_FALSE(panel_->IsOpen());
    EXPECT_TRUE(ShownAt("task_1/spray_0"));
    StepSeconds(0.6);
    EXPECT_FALSE(PropShown());
    // The spray has ended by now, and the prop comes after it. The task stops running at that
    // point but is not complete until the prop is tapped.
    StepSeconds(3);
    EXPECT_FALSE(ShownAt("task_1/spray_0"));
    EXPECT_FLOAT_EQ(VatAlpha(), 1);
    ASSERT_TRUE(PropShown());
    EXPECT_FALSE(task_->isTaskTrigger);
    Tap("task_1/TWG_ClockProp");
    EXPECT_FALSE(PropShown());
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(1, "QMark"));
}

TEST_F(ClockTest, SolvingTheClockBeforeTheRequestFillsTheVatsButShowsNoProp) {
    OpenClock();
    SetAlmostEight();
    panel_->ClickSZ();
    // Long enough for the turn and the whole spray, so a prop that was merely late would show too.
    StepSeconds(5);
    EXPECT_FLOAT_EQ(VatAlpha(), 1);
    EXPECT_FALSE(PropShown());
    EXPECT_FALSE(task_->isTaskEnd);
}

TEST_F(ClockTest, BothHandsArrivingOnEightSolveTheClockOnce) {
    OpenClock();
    panel_->szCount = 7;
    panel_->fzCount = 11;
    panel_->ClickFZ();
    panel_->ClickSZ();
    // The draws of the one scramble that follows.
    engine::RandomGenerator draws = engine::Random::Generator();
    // The hour is drawn before the minute; swapping these two lines would compare the wrong
    // numbers.
    int a = draws.Int(0, 12);
    const int b = draws.Int(0, 12);
    if (a == 8) a = 9;
    StepSeconds(1.8);
    // The scramble adds its draws to the solved counts: draws of 3 and 5 give 11 and 17. Solving
    // once per arriving hand would scramble twice and break these sums.
    EXPECT_EQ(panel_->szCount, 8 + a);
    EXPECT_EQ(panel_->fzCount, 12 + b);
}

TEST_F(ClockTest, ATimeOutOfTheTaskClosesTheClock) {
    Ask(TaskGiver(1));
    OpenClock();
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(panel_->IsOpen());
    EXPECT_TRUE(MarkShown(1, "WMark"));
}

}  // namespace
