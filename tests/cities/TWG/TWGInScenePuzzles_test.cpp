// The puzzles played on the scene itself: plaque pairs, plaque sorting and
// the butterflies' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/TWG/AT_IssueTask_YLP_TWG.h"
#include "cities/TWG/AT_IssueTask_ZNBF_TWG.h"
#include "cities/TWG/AT_TaskBase_GX_TWG.h"
#include "engine/random/RandomGenerator.h"
#include "tests/cities/TWG/TWGPuzzleFixture.h"

namespace {

using twgpuzzle_test::TWGPuzzleTest;

TEST(TWGPlaquePairs, EachStageTakesItsOwnPairInEitherOrder) {
    struct Case {
        int stage, first, second;
        bool right;
    };
    // Stage 0 takes 4+5, stage 1 takes 2+3 and stage 2 takes 0+1. The wrong cases are another
    // stage's pair and one plaque given twice.
    const std::vector<Case> cases = {
        {0, 5, 4, true}, {0, 4, 5, true},  {0, 2, 3, false}, {0, 4, 4, false}, {1, 2, 3, true},
        {1, 3, 2, true}, {1, 4, 5, false}, {2, 0, 1, true},  {2, 1, 0, true},  {2, 2, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AT_IssueTask_ZNBF_TWG::IsRightPair(c.stage, c.first, c.second), c.right)
            << c.stage << ": " << c.first << "+" << c.second;
}

TEST(TWGPlaqueSorting, TheShuffleIsAnOrderThatNeverStartsWithPictureOne) {
    // One seed could miss picture 1 in front by luck, so many are tried.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::SetSeed(seed);
        std::vector<int> order = AT_IssueTask_YLP_TWG::Shuffle(4);
        // Looked at before the sort below, which destroys the order. The sorted result then shows
        // that no picture is missing or doubled.
        EXPECT_NE(order.at(0), 1) << seed;
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3})) << seed;
    }
}

class PlaquePairsTest : public TWGPuzzleTest {
protected:
    void SetUp() override {
        TWGPuzzleTest::SetUp();
        LoadTWG();
        task_ = Get<AT_IssueTask_ZNBF_TWG>("task_2");
        ASSERT_TRUE(task_);
        Ask(TaskGiver(2));
    }
    // Picks two plaques in the given order and waits until the pair has been judged.
    void Pick(int a, int b) {
        Tap(TaskItem(2, a));
        Tap(TaskItem(2, b));
        StepSeconds(0.6);
    }
    // The red channel alone is read: 0 stands for a plaque turned black.
    bool Black(int i) { return task_->startIma[i]->color.r == 0; }
    AT_IssueTask_ZNBF_TWG* task_ = nullptr;
};

TEST_F(PlaquePairsTest, ThreeRightPairsTurnBlackStageByStageAndCompleteTheTask) {
    EXPECT_TRUE(ShownAt("task_2/hint_0"));
    Tap(TaskItem(2, 2));
    Tap(TaskItem(2, 2));
    EXPECT_FALSE(task_->lastItem) << "the same plaque twice deselects it";
    EXPECT_EQ(task_->count, 0);
    // The earlier double tap left nothing selected, so 5 counts as the first plaque of this pair.
    Pick(5, 4);
    EXPECT_EQ(task_->count, 1);
    EXPECT_TRUE(Black(4) && Black(5));
    // A matched plaque stops taking taps, while those of later stages still take them.
    EXPECT_FALSE(BoxOn(TaskItem(2, 4)));
    EXPECT_TRUE(BoxOn(TaskItem(2, 0)));
    EXPECT_FALSE(ShownAt("task_2/hint_0"));
    EXPECT_TRUE(ShownAt("task_2/hint_1"));
    Pick(3, 2);
    EXPECT_EQ(task_->count, 2);
    Pick(0, 1);
    // The third pair is already judged here, yet the task ends after the last hint has faded,
    // about a second later.
    EXPECT_FALSE(task_->isTaskEnd) << "the hint fades out first";
    StepSeconds(1.1);
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(2, "QMark"));
    EXPECT_FALSE(ShownAt(TaskItem(2, 0)));
}

TEST_F(PlaquePairsTest, AWrongPairFailsTheTaskWithoutARetry) {
    // 2+3 is the right pair of stage 1, but at stage 0 it is an error.
    Pick(2, 3);
    EXPECT_TRUE(ShownAt("task_2/error_0"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(TaskItem(2, 0)));
    EXPECT_EQ(CloseFailure(0, kNoRetry), "");
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(2, "WMark"));
}

class PlaqueSortingTest : public TWGPuzzleTest {};

TEST_F(PlaqueSortingTest, SwappingPlaquesIntoOrderCompletesTheTask) {
    LoadTWG();
    auto* task = Get<AT_IssueTask_YLP_TWG>("task_3");
    ASSERT_TRUE(task);
    Ask(TaskGiver(3));
    // The places stay where they are; a swap exchanges the picture numbers and sprites they hold.
    auto& places = task->aT_TaskItem_YLP_TWGs;
    ASSERT_EQ(places.size(), 4u);
    EXPECT_NE(places[0]->index, 1);
    Tap(TaskItem(3, 0));
    // The second tap clears the selection. Left selected, place 0 would pair with the first tap of
    // the loop below.
    Tap(TaskItem(3, 0));
    EXPECT_FALSE(task->lastPaiBian);
    // Each round puts picture k into place k. Numbers 2, 0, 3, 1 become 0, 2, 3, 1, then 0, 1, 3,
    // 2, then 0, 1, 2, 3. The loop also stops once the task has ended, since the places take no
    // more taps then.
    for (int k = 0; k < 4 && !task->isTaskEnd; ++k) {
        if (places[k]->index == k) continue;
        // Places before k are already right, so picture k lies further on and j stays within the
        // four places.
        int j = k + 1;
        while (places[j]->index != k) ++j;
        // Taken before the swap, because afterwards place j holds the other sprite.
        const engine::SpritePtr moving = places[j]->ima->sprite;
        Tap(TaskItem(3, k));
        Tap(TaskItem(3, j));
        EXPECT_EQ(places[k]->index, k);
        EXPECT_EQ(places[k]->ima->sprite, moving) << "the picture moves with its number";
    }
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(BoxOn(TaskItem(3, 0)));
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(3, "QMark"));
}

class ButterflyTest : public TWGPuzzleTest {
protected:
    void SetUp() override {
        TWGPuzzleTest::SetUp();
        LoadTWG();
        task_ = Get<AT_TaskBase_GX_TWG>("task_4");
        ASSERT_TRUE(task_);
        // The waits in these tests are worked out for a flight time of 4 s, so a scene with
        // another value stops them here.
        ASSERT_FLOAT_EQ(task_->endTime, 4);
    }
    bool SouvenirShown() { return ShownAt("task_4/souvenir_4/main"); }
    AT_TaskBase_GX_TWG* task_ = nullptr;
};

TEST_F(ButterflyTest, ButterfliesSentASecondApartLandTogetherAndBringTheSouvenir) {
    // Item 2 has the longest flight and leaves first; item 0 has the shortest and leaves last. At
    // the check 4.1 s have passed since the first tap, and all three have landed.
    Tap(TaskItem(4, 2));
    StepSeconds(1);
    Tap(TaskItem(4, 1));
    StepSeconds(1);
    Tap(TaskItem(4, 0));
    StepSeconds(2.1);
    EXPECT_EQ(task_->sum, 3);
    StepSeconds(1.5);
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(SouvenirShown());
    Tap("task_4/souvenir_4");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(4));
}

TEST_F(ButterflyTest, ButterfliesSentTogetherLandApartAndARetrySendsThemFromTheStart) {
    // Kept from before the flight, to show that the retry brings the butterfly back to this spot.
    const engine::Vec3 start = At(TaskItem(4, 0))->Position();
    for (int i = 0; i < 3; ++i) Tap(TaskItem(4, i));
    EXPECT_FALSE(BoxOn(TaskItem(4, 0)));
    // Sent at the same moment, the butterfly with the shortest flight has landed alone by now, so
    // the sum stands at 1 and the try is lost.
    StepSeconds(2.6);
    EXPECT_EQ(task_->sum, 1);
    EXPECT_EQ(CloseFailure(0, kNoRetry), Text(AT_TaskBase_GX_TWG::kLoseTextID));
    ASSERT_TRUE(Again()->IsOpen());
    StepSeconds(1);
    Retry();
    // The retry clears the landed count as well; a 1 left over would spoil the next try.
    EXPECT_EQ(task_->sum, 0);
    EXPECT_NEAR((At(TaskItem(4, 0))->Position() - start).Length(), 0, 1e-3f);
    EXPECT_TRUE(BoxOn(TaskItem(4, 0)));
    EXPECT_FALSE(SouvenirShown());
}

}  // namespace
