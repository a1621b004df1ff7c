// The hats: item 4 is the one asked for; the first pick decides the task.
#include <gtest/gtest.h>

#include "cities/HYS/AT_IssueTask_MZLT_HYS.h"
#include "tests/cities/HYS/HYSBazaarFixture.h"

namespace {

using T = AT_IssueTask_MZLT_HYS;

// The parameter is the index of the hat picked first.
class HatPickTest : public hysbazaar::BazaarTest, public ::testing::WithParamInterface<int> {};

TEST_P(HatPickTest, TheFirstPickDecidesTheTask) {
    const int pick = GetParam();
    // The expected outcomes below hang on this flag, so one body covers the right hat and the four
    // wrong ones.
    const bool right = pick == T::kRight;
    T* task = TaskOf<T>(8);
    ASSERT_TRUE(task);
    Ask(8);
    EXPECT_EQ(task->setCount, 1);
    EXPECT_EQ(Get<AT_TaskItem>(Item(8, pick))->isShowTipsEffect, right)
        << "hints show the right hat";
    Find(8, pick);
    // The scan runs over items 0 to 4, so the hats left alone must lose their colliders too.
    EXPECT_FALSE(AnyBoxOn(8, 5)) << "one pick only";
    EXPECT_EQ(task->isTaskEnd, right);
    EXPECT_EQ(task->nowCount, right ? 1 : 0);
    EXPECT_EQ(Failure()->IsOpen(), !right);
    // A right pick opens no failure pop-up, so there is no reason to read.
    if (right) return;
    EXPECT_EQ(FailureReason(), Text(T::kWrongReason));
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(task->IsTaskOver()) << "the closed pop-up fails the task";
}

INSTANTIATE_TEST_SUITE_P(Picks, HatPickTest, ::testing::Values(0, 1, 2, 3, 4));

}  // namespace
