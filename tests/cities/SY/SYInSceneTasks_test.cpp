// The Sanya tasks that play out in the scene: mounds, balloons, the two
// figures and the flying creature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SY/AT_Task_11BangZiGu_SY.h"
#include "cities/SY/AT_Task_13YuJingPing_SY.h"
#include "cities/SY/AT_Task_16Tigger_SY.h"
#include "cities/SY/AT_Task_7DPL_SY.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

// Clears the save but does not load the scene, because the tests choose their own seed or finished
// slots first.
class SYInSceneTest : public SYSceneTest {
protected:
    static engine::Node* Camera() { return At("Main Camera"); }
    void SetUp() override {
        SYSceneTest::SetUp();
        Finished({});
    }
};

TEST_F(SYInSceneTest, TheBoneTurnsUpByTheLastAllowedDigAndAFourthDigIsRefused) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        LoadSY(seed);
        auto* dig = Get<AT_Task_11BangZiGu_SY>("task_11");
        ASSERT_TRUE(dig);
        Tap("mound_0/顶/content");
        EXPECT_TRUE(ShownAt("mound_0/顶")) << "no digging before the task starts";
        Tap("giver_11");
        ASSERT_TRUE(dig->isTaskTrigger);
        // Keeps the first dig after which isSetGutou is true. If that happens at mound_1, placedAt
        // stays 1 through the third dig, and the bone must share mound_1's x.
        int placedAt = -1;
        for (int i = 0; i < 3; ++i) {
            Tap("mound_" + std::to_string(i) + "/顶/content");
            EXPECT_FALSE(ShownAt("mound_" + std::to_string(i) + "/顶"));
            if (placedAt < 0 && dig->isSetGutou) placedAt = i;
        }
        ASSERT_GE(placedAt, 0) << "three digs always find the bone";
        EXPECT_EQ(At("item_11_0")->Position().x,
                  At("mound_" + std::to_string(placedAt))->Position().x);
        log_.Clear();
        // The top of mound_0 is already gone, so the fourth dig is asked for through the method
        // itself. It must only log the refusal and leave nowOpenCount at 3.
        dig->ClickTuDui(Get<AT_Task_11_TuDui_SY>("mound_0"));
        EXPECT_TRUE(log_.Contains("已经达到挖取上限！"));
        EXPECT_EQ(dig->nowOpenCount, 3);
        StepSeconds(1);  // the bone has been in the scene a while when it is found
        // The camera takes the bone's x and y, 10 units away in z, so that the tap by screen
        // position can reach it wherever the seed put it.
        Camera()->SetPosition(At("item_11_0")->Position() + engine::Vec3{0, 0, -10});
        ASSERT_TRUE(TapScreen("item_11_0/main/content"));
        ASSERT_TRUE(StepUntil([&] { return dig->isTaskEnd; }, 4));
    }
}

TEST_F(SYInSceneTest, BalloonsReleasedInOrderCompleteAndOneOutOfOrderFails) {
    for (bool inOrder : {true, false}) {
        SCOPED_TRACE(inOrder);
        LoadSY();
        auto* balloons = Get<AT_Task_13YuJingPing_SY>("task_13");
        ASSERT_TRUE(balloons);
        Tap("giver_13");
        ASSERT_TRUE(balloons->isTaskTrigger);
        StepSeconds(1.1);
        // Once the task has started, the patterns settle at half alpha, which differs from both
        // end values checked below.
        EXPECT_NEAR(balloons->elemnt_jinwen[0]->SprteR()->color.a, 0.5f, 1e-3);
        const std::vector<int> order =
            inOrder ? std::vector<int>{0, 1, 2, 3, 4, 5} : std::vector<int>{0, 2};
        for (int i : order) Tap("item_13_" + std::to_string(i));
        // The task ends either way: {0, 2} skips balloon 1 and fails at the second tap. Only the
        // log tells success from failure.
        EXPECT_TRUE(balloons->isTaskEnd);
        EXPECT_EQ(log_.Contains("任务完成"), inOrder);
        EXPECT_EQ(log_.Contains("任务失败!"), !inOrder);
        StepSeconds(1.1);
        // A failure fades the patterns out; a success leaves the released ones lit.
        EXPECT_NEAR(balloons->elemnt_jinwen[0]->SprteR()->color.a, inOrder ? 1.0f : 0.0f, 1e-3);
        log_.Clear();
    }
}

TEST_F(SYInSceneTest, TheFiguresMeetAfterFourActualStepsTapsDuringAStepDoNotStep) {
    LoadSY();
    auto* tigers = Get<AT_Task_16Tigger_SY>("task_6");
    ASSERT_TRUE(tigers);
    Tap("giver_6");
    ASSERT_TRUE(tigers->isTaskTrigger);
    Tap("item_6_0");
    Tap("item_6_0");  // still moving: counted, no step
    // nowCount counts taps and nowMoveCount counts steps, so the second tap raises only the first
    // of them.
    EXPECT_EQ(tigers->nowCount, 2);
    EXPECT_EQ(tigers->nowMoveCount, 1);
    // Three more taps, each after 0.25 s so that the running step is over, bring the steps from 1
    // to 4. They alternate between the figures, as a tap on either one moves the pair on.
    for (int i = 0; i < 3; ++i) {
        StepSeconds(0.25);
        Tap(i % 2 ? "item_6_0" : "item_6_1");
    }
    EXPECT_EQ(tigers->nowMoveCount, 4);
    // Measured as the fourth step begins: item_6_1 must still be to the right of item_6_0.
    const float gap = At("item_6_1")->Position().x - At("item_6_0")->Position().x;
    StepSeconds(0.3);
    EXPECT_TRUE(tigers->isTaskEnd);
    EXPECT_GT(gap, 0.0f);
}

TEST_F(SYInSceneTest, TheCreaturesSouvenirCanBeTakenOnlyWhileItPerches) {
    LoadSY(3);
    auto* bird = Get<AT_Task_7DPL_SY>("task_7");
    ASSERT_TRUE(bird);
    ::ElementContent* sou = bird->finishElement->ElementContent();
    int carried = 0, perches = 0;
    // Samples 112 s in steps of 0.25 s. perches and carried therefore count samples, not landings.
    for (double t = 0; t < 28 * 4; t += 0.25) {
        StepSeconds(0.25);
        const bool shown = ShownAt("SY_HaiOu/souvenir_7/main");
        // The box follows the perching alone, even on a flight that does not show the souvenir.
        EXPECT_EQ(sou->Box2D()->Enabled(), bird->IsPerched()) << t;
        if (bird->IsPerched() && t > 0) {
            ++perches;
            if (shown) ++carried;
        }
    }
    EXPECT_GT(perches, 0);
    EXPECT_GT(carried, 0) << "the seeded draws carry it on some flight";
    // Taken on a perch that carries it: from then on only decoys fly.
    ASSERT_TRUE(
        StepUntil([&] { return bird->IsPerched() && ShownAt("SY_HaiOu/souvenir_7/main"); }, 120));
    Tap("SY_HaiOu/souvenir_7");
    ASSERT_TRUE(bird->isTaskGet);
    // Another 112 s, the same length in which the souvenir turned up before it was taken.
    for (double t = 0; t < 28 * 4; t += 0.5) {
        StepSeconds(0.5);
        EXPECT_FALSE(ShownAt("SY_HaiOu/souvenir_7/main")) << t;
    }
}

TEST_F(SYInSceneTest, AFinishedCreatureSlotCarriesOnlyDecoys) {
    Finished({7});
    // Seed 3 also drives the test above, where the souvenir does appear, so its absence here comes
    // from the finished slot.
    LoadSY(3);
    int decoys = 0;
    for (double t = 0; t < 28 * 3; t += 0.5) {
        StepSeconds(0.5);
        EXPECT_FALSE(ShownAt("SY_HaiOu/souvenir_7/main")) << t;
        if (ShownAt("SY_HaiOu/haiou_decoy_0") || ShownAt("SY_HaiOu/haiou_decoy_1")) ++decoys;
    }
    EXPECT_GT(decoys, 0);
}

TEST_F(SYInSceneTest, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    LoadSY();
    ExpectTapTargetsInReach(40);
}

}  // namespace
