/*
 * Plays the fishing task through taps on the loaded scene, where eight fish and one fisherman make
 * up a count of nine. The shared rig loads a visit, gives the task and steps the clock until a
 * fish is up, since a fish can be caught only during its jump. The parameterised test changes when
 * the fisherman is tapped, and the others cover the grant, the jump and splash timing, and a
 * failed task. Load must come before Give, because the fish start on a timer that the giver's tap
 * sets off.
 */
#include "cities/HGSPB/AT_IssueTask_MZJZ_HGSPB.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/HGSPB/AT_TaskItem_HGSPB.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

class HGSPBFishingRig : public hgspbscene::HGSPBSceneTest {
protected:
    void Load() {
        Finished({});
        LoadHGSPB();
        task_ = Get<AT_IssueTask_MZJZ_HGSPB>("task_10");
        ASSERT_TRUE(task_);
        ASSERT_EQ(task_->fishs.size(), 8u);
    }
    void Give() {
        Tap("giver_10");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // A fish is up when its main object is scaled above half size and it has not been clicked.
    // Otherwise the result is null, also when the task has no current fish.
    AT_TaskItem_HGSPB* Up() {
        AT_TaskItem_HGSPB* f = task_->fish.Get();
        return f && f->MainObj()->LocalScale().x > 0.5f && !task_->isClick ? f : nullptr;
    }
    // Steps until a fish is up and uncaught; that fish.
    AT_TaskItem_HGSPB* WaitJump() {
        // A fatal assertion cannot be used in a function that returns a value, so a time-out is
        // reported here and null is returned for the caller to check.
        EXPECT_TRUE(StepUntil([&] { return Up() != nullptr; }, 10)) << "no fish jumped";
        return Up();
    }
    void TapFish(AT_TaskItem_HGSPB* f) { Tap("pool_10/" + f->GetNode()->Name()); }
    bool SplashShown() { return ShownAt("pool_10/splash_10"); }

    AT_IssueTask_MZJZ_HGSPB* task_ = nullptr;
};

class HGSPBFishingCounts : public HGSPBFishingRig, public ::testing::WithParamInterface<int> {};

// The parameter: fish caught before the fisherman's tap.
TEST_P(HGSPBFishingCounts, EightFishAndTheFishermanInAnyOrderComplete) {
    const int yufuAfter = GetParam();
    Load();
    Give();
    for (int caught = 0; caught < 8; ++caught) {
        if (caught == yufuAfter) {
            Tap("yufu_10");
            // The fisherman counts one second after his tap, and this wait ends just after that.
            StepSeconds(1.05);
            EXPECT_TRUE(task_->isClickYuFu);
            EXPECT_EQ(task_->nowCount, caught + 1);
            EXPECT_FALSE(task_->IsTaskOver());
        }
        AT_TaskItem_HGSPB* f = WaitJump();
        ASSERT_TRUE(f);
        TapFish(f);
        EXPECT_EQ(task_->fishNum, caught + 1);
        // With the parameter 3, the fisherman raises the count from 3 to 4, and the next fish, the
        // fourth, brings it to 3 + 1 + 1 = 5.
        EXPECT_EQ(task_->nowCount, caught + 1 + (yufuAfter <= caught ? 1 : 0));
        EXPECT_EQ(task_->GetTaskCountInfo(false), std::to_string(task_->nowCount) + "/9");
        EXPECT_TRUE(f->isClickHide);
        EXPECT_FLOAT_EQ(f->MainObj()->LocalScale().x, 0);
        // The eighth fish ends the task only if the fisherman has already counted. With the
        // parameter 8 it has to stay open.
        EXPECT_EQ(task_->IsTaskOver(), caught == 7 && yufuAfter < 8) << "after " << caught + 1;
    }
    EXPECT_FALSE(task_->isGameRun) << "no fish jumps after the eighth";
    if (yufuAfter == 8) {
        Tap("yufu_10");
        // The second tap falls within the one-second delay and must not count again, so the total
        // stays 9.
        Tap("yufu_10");
        StepSeconds(0.9);
        EXPECT_FALSE(task_->IsTaskOver()) << "the fisherman counts a second after his tap";
        StepSeconds(0.2);
        EXPECT_TRUE(task_->IsTaskOver());
    }
    EXPECT_EQ(task_->nowCount, 9);
    // Longer than the 8 or 9 s between jumps, so a timer still running would have sent up another
    // fish.
    StepSeconds(12);
    // The last caught fish may still be set as the current one, so a clicked fish is accepted as
    // well as none.
    EXPECT_TRUE(!task_->fish || task_->isClick) << "nothing jumped again";
    for (const auto& h : task_->ATelements) EXPECT_FALSE(h->isShowTipsEffect);
}

// The values put the fisherman before the first fish, between two fish and after the last one.
INSTANTIATE_TEST_SUITE_P(HGSPBFishermanAfter, HGSPBFishingCounts, ::testing::Values(0, 3, 8),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_fish";
                         });

class HGSPBFishing : public HGSPBFishingRig {};

// A finger on the giver, through the scene's picking: its box is on.
TEST_F(HGSPBFishing, AFingerOnTheGiverGivesTheTask) {
    Load();
    ASSERT_TRUE(TapScreen("giver_10/main/content"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskTrigger);
}

TEST_F(HGSPBFishing, AFishIsCaughtOnceAndOneThatFellBackIsGone) {
    Load();
    StepSeconds(10);
    EXPECT_FALSE(task_->fish) << "nothing jumps before the task is given";
    Give();
    // With the 0.5 s in Give this makes 2.9 s, just before the first jump at 3 s. The next step
    // reaches 3.6 s.
    StepSeconds(2.4);
    EXPECT_FALSE(Up()) << "the first fish jumps 3 s after the giver";
    StepSeconds(0.7);
    AT_TaskItem_HGSPB* first = Up();
    ASSERT_TRUE(first);
    ASSERT_TRUE(SplashShown());
    EXPECT_FLOAT_EQ(At("pool_10/splash_10")->LocalPosition().x,
                    first->GetNode()->LocalPosition().x);
    TapFish(first);
    TapFish(first);
    EXPECT_EQ(task_->fishNum, 1) << "a second tap on the same fish";
    StepSeconds(1);
    EXPECT_FALSE(SplashShown()) << "a splash shows for a second";

    // This brings the time to 10.8 s after the giver's tap, while the earliest second jump is at 3
    // + 8 = 11 s.
    StepSeconds(6.2);
    EXPECT_FALSE(Up()) << "the next jump is 8 or 9 s after the first";
    AT_TaskItem_HGSPB* second = WaitJump();
    ASSERT_TRUE(second);
    // The splash of the jump must be gone first, so that the one seen later can only come from the
    // fall.
    StepSeconds(AT_IssueTask_MZJZ_HGSPB::kSplashSeconds + 0.1f);
    EXPECT_FALSE(SplashShown());
    StepSeconds(1.5);
    EXPECT_FALSE(task_->fish) << "it fell back";
    EXPECT_TRUE(SplashShown()) << "with a splash";
    TapFish(second);
    EXPECT_EQ(task_->fishNum, 1) << "a fish that fell back cannot be caught";
    EXPECT_TRUE(WaitJump()) << "the next one comes on the timer";
}

TEST_F(HGSPBFishing, AFailedTaskStopsTheFishAndKeepsNoCatch) {
    Load();
    Give();
    AT_TaskItem_HGSPB* f = WaitJump();
    ASSERT_TRUE(f);
    // The task fails while a fish is still up, so the tap that follows tests that a visible fish
    // no longer counts.
    task_->TaskManualFail();
    EXPECT_TRUE(task_->IsTaskOver());
    TapFish(f);
    EXPECT_EQ(task_->fishNum, 0);
    StepSeconds(10);
    EXPECT_FALSE(task_->fish);
    EXPECT_FALSE(task_->isGameRun);
    for (const auto& h : task_->ATelements) EXPECT_FALSE(h->isShowTipsEffect);
}

}  // namespace
