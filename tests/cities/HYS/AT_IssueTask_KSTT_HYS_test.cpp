// The lamp sequence: each lamp stays lit for its own time, and the check
// wins only while all five are lit; a failed check may be retried with the
// lamps as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HYS/AT_IssueTask_KSTT_HYS.h"
#include "tests/cities/HYS/HYSPanelsFixture.h"

namespace {

using T = AT_IssueTask_KSTT_HYS;

class LampTest : public hyspanels::PanelsTest {
protected:
    void SetUp() override {
        // The base has to run first, as the task is looked up in what it sets up.
        PanelsTest::SetUp();
        task_ = Get<T>(TaskPath(2));
        ASSERT_TRUE(task_);
    }
    static std::string Lamp(int k) { return TaskItem(2, k); }
    void Light(std::initializer_list<int> lamps) {
        for (int k : lamps) Tap(Lamp(k));
    }
    // The check is an item of the same task, tapped like a lamp; two frames let its verdict take
    // effect before a test reads it.
    void Check() {
        Tap(TaskItem(2, T::kCheck));
        StepFrames(2);
    }
    engine::Node* Bubble() { return At("bubble_2/paopao_2"); }

    T* task_ = nullptr;
};

// One order of tapping: the first lamps, a pause, the rest, a wait, then the check. A case wins if
// no lamp has gone out by the time of the check.
struct LampCase {
    const char* what;
    std::vector<int> first;
    double pause;  // seconds between the first lamps and the rest
    std::vector<int> rest;
    double wait;  // seconds before the check
    bool won;
};

class LampTimesTest : public LampTest, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LampTimesTest, TheCheckWinsOnlyWhileAllFiveAreLit) {
    const LampCase& c = GetParam();
    Ask(TaskGiver(2));
    for (int k : c.first) Tap(Lamp(k));
    StepSeconds(c.pause);
    for (int k : c.rest) Tap(Lamp(k));
    StepSeconds(c.wait);
    Check();
    EXPECT_EQ(Failure()->IsOpen(), !c.won);
    // A failed check opens the failure window but leaves the task running, since a retry is still
    // possible.
    if (!c.won) {
        EXPECT_EQ(Failure()->txt_reason->GetText(), Text(T::kFailTextID));
        EXPECT_FALSE(task_->isTaskEnd);
        return;
    }
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bubble()->LocalScale().x, 0) << "the bubble goes down";
    ExpectEndedOnce(task_, true);
}

// The times bracket the lamps. Lamp 1 is out after 1.05 seconds, so a wait that long loses even
// with all five tapped at once. Lamp 4 is still lit after 2.5 seconds and out after 3.1, so the
// same order wins in one case and loses in the other.
INSTANTIATE_TEST_SUITE_P(
    Orders, LampTimesTest,
    ::testing::Values(LampCase{"allQuickThenASecond", {0, 1, 2, 3, 4}, 0, {}, 1.05, false},
                      LampCase{"longLampsFirst", {4, 0, 2}, 0, {1, 3}, 0, true},
                      LampCase{"shortLampsOutBeforeTheLongOnes", {1, 3}, 1.1, {4, 0, 2}, 0, false},
                      LampCase{"theLongestLampLastsThreeSeconds", {4}, 2.5, {0, 2, 1, 3}, 0, true},
                      LampCase{"butNotMore", {4}, 3.1, {0, 2, 1, 3}, 0, false}),
    [](const ::testing::TestParamInfo<LampCase>& info) { return std::string(info.param.what); });

TEST_F(LampTest, TheRequestRaisesTheBubbleAndALitLampTakesNoTapsTillItGoesOut) {
    EXPECT_FLOAT_EQ(Bubble()->LocalScale().x, 0);
    Ask(TaskGiver(2));
    EXPECT_NEAR(Bubble()->LocalPosition().y, T::kRaisedY, 1e-4);
    EXPECT_FLOAT_EQ(Bubble()->LocalScale().x, T::kRaisedScale);
    Tap(Lamp(1));
    EXPECT_TRUE(task_->isYes[1]);
    EXPECT_TRUE(ShownAt("task_2/lit_2_1"));
    EXPECT_FALSE(BoxOn(Lamp(1)));
    // Just past the lamp's time: its state, its light and its touch box must all have turned back.
    StepSeconds(1.05);
    EXPECT_FALSE(task_->isYes[1]);
    EXPECT_FALSE(ShownAt("task_2/lit_2_1"));
    EXPECT_TRUE(BoxOn(Lamp(1)));
    EXPECT_EQ(task_->nowCount, 0) << "lamps count nothing";
}

TEST_F(LampTest, AfterARetryTheLampsStillPlay) {
    Ask(TaskGiver(2));
    Light({4});
    Check();
    // A second check on top of the first failure must not disturb the lamps either.
    Check();
    EXPECT_TRUE(task_->isYes[4]) << "the failed check leaves the lamps alone";
    CloseFailure(0, kNoRetry);
    RetryByAd();
    EXPECT_FALSE(task_->isTaskEnd);
    // Lamp 4 is tapped again because it may have gone out while the failure window was up; if it
    // is still lit, the tap does nothing.
    Light({4, 0, 2, 1, 3});
    Check();
    EXPECT_FALSE(Failure()->IsOpen());
    ExpectEndedOnce(task_, true);
}

TEST_F(LampTest, GivingUpAfterAFailedCheckFailsTheTaskAndLowersTheBubble) {
    Ask(TaskGiver(2));
    // No lamp has been lit, so this check is sure to fail.
    Check();
    CloseFailure(0, kNoRetry);
    GiveUp();
    // The bubble needs a moment to shrink to nothing, as it does after a win.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Bubble()->LocalScale().x, 0);
    ExpectEndedOnce(task_, false);
}

}  // namespace
