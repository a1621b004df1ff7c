// The naan: five real finds complete the task; a wooden decoy fails it,
// however many were found before.
#include <gtest/gtest.h>

#include "cities/HYS/AT_IssueTask_YMS_HYS.h"
#include "tests/cities/HYS/HYSBazaarFixture.h"

namespace {

using T = AT_IssueTask_YMS_HYS;

class DecoyTest : public hysbazaar::BazaarTest, public ::testing::WithParamInterface<int> {};

TEST_P(DecoyTest, ADecoyAfterFourFindsFailsTheTask) {
    T* task = TaskOf<T>(5);
    ASSERT_TRUE(task);
    Ask(5);
    // Items 0 to 3 are real, one short of the five needed, so the decoy is tapped when the task is
    // closest to completion.
    for (int i = 0; i < 4; ++i) Find(5, i);
    Find(5, GetParam());
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(FailureReason(), Text(T::kDecoyReason));
    // All seven items are scanned, so the real naan not yet found, item 4, must be off as well.
    EXPECT_FALSE(AnyBoxOn(5, 7)) << "nothing more can be picked";
    // The decoy adds nothing to the count and takes nothing from it.
    EXPECT_EQ(task->nowCount, 4);
    EXPECT_FALSE(task->isTaskEnd) << "a wrong pick completes nothing";
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(task->IsTaskOver()) << "the closed pop-up fails the task";
    EXPECT_FALSE(Taken(5));
}

// The decoys are the two items after the five real ones.
INSTANTIATE_TEST_SUITE_P(Decoys, DecoyTest, ::testing::Values(5, 6));

class NaanTest : public hysbazaar::BazaarTest {};

TEST_F(NaanTest, FiveRealFindsCompleteAndTheDecoysCanNoLongerBeTapped) {
    T* task = TaskOf<T>(5);
    ASSERT_TRUE(task);
    Ask(5);
    // The target counts the real naan alone, five of the seven items.
    EXPECT_EQ(task->setCount, 5);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Get<AT_TaskItem>(Item(5, i))->isShowTipsEffect, i < 5)
            << "a hint never points at a decoy: item " << i;
    for (int i = 0; i < 5; ++i) Find(5, i);
    EXPECT_EQ(task->nowCount, 5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(AnyBoxOn(5, 7));
    EXPECT_FALSE(Failure()->IsOpen());
}

}  // namespace
