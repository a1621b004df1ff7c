// Tianjin's finds on the shipped scene: the paper-cutting request counting
// two kinds (slot 0), the audience's groups (slot 2) and the pairs (slot 3).
#include <gtest/gtest.h>

#include <string>

#include "cities/TJ/AT_IssueTask_JZ_TJ.h"
#include "cities/TJ/AT_IssueTask_SJJQ_TJ.h"
#include "cities/TJ/AT_IssueTask_XLB_TJ.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "tests/cities/TJ/TJSceneFixture.h"

namespace {

using tjscene::TJSceneTest;
constexpr int kPaper = 0;
constexpr int kAudience = 2;
constexpr int kPairs = 3;

TEST_F(TJSceneTest, TheRequestCountsScissorsAndPaperInColour) {
    auto* task = Start<AT_IssueTask_JZ_TJ>(kPaper);
    ASSERT_TRUE(task);
    Tap(Item(kPaper, 0));
    Tap(Item(kPaper, 3));
    Tap(Item(kPaper, 6));
    // Items 0 and 3 are of the first kind and item 6 of the second, so the counts are 2 and 1. The
    // joined text goes through StrCutLine as one string, because triggerChatStr holds the wrapped
    // form.
    const std::string want = StrCutLine(Text(2018) + PXUtils::AddRichColor("2/4", "8C1111") +
                                        Text(2019) + PXUtils::AddRichColor("1/4", "8C1111"));
    EXPECT_EQ(task->triggerChatStr, want);
    EXPECT_EQ(task->count_ele, (std::vector<int>{2, 1}));
    // These are the other five of the eight items and bring both kinds from 2/4 and 1/4 to 4/4.
    for (int i : {1, 2, 4, 5, 7}) Tap(Item(kPaper, i));
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kPaper);
    EXPECT_TRUE(Taken(kPaper));
}

TEST_F(TJSceneTest, AGroupsSignLeavesOnceAllItsListenersAreFound) {
    auto* task = Start<AT_IssueTask_XLB_TJ>(kAudience);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->setCount, 7) << "the signs do not count";
    // The signs follow the seven listeners in the item list, so group 3's sign is item 10.
    auto signShown = [&](int g) {
        return At(Item(kAudience, 7 + g) + "/main")->ActiveInHierarchy();
    };
    Tap(Item(kAudience, 3));
    StepSeconds(0.5);
    EXPECT_TRUE(signShown(3)) << "listener 4 still missing";
    Tap(Item(kAudience, 4));
    StepSeconds(0.5);
    EXPECT_FALSE(signShown(3));
    Tap(Item(kAudience, 7 + 0));
    StepSeconds(0.1);
    EXPECT_EQ(Saying("一号座"), 1) << "a sign only talks";
    // Listeners 3 and 4 are already found, so these four make six of seven.
    for (int i : {0, 1, 2, 5}) Tap(Item(kAudience, i));
    EXPECT_FALSE(task->isTaskEnd);
    Tap(Item(kAudience, 6));
    EXPECT_TRUE(task->isTaskEnd) << "the seventh listener completes";
}

TEST_F(TJSceneTest, PairsGoTogetherAndAWrongPartnerFailsAtOnce) {
    auto* task = Start<AT_IssueTask_SJJQ_TJ>(kPairs);
    ASSERT_TRUE(task);
    // lastSelectIndex holds the item still waiting for its partner, and -1 when none waits.
    Tap(Item(kPairs, 2));
    EXPECT_EQ(task->lastSelectIndex, 2);
    EXPECT_TRUE(Get<AT_TaskItem>(Item(kPairs, 3))->isShowTipsEffect) << "the partner may glow";
    Tap(Item(kPairs, 3));
    EXPECT_EQ(task->lastSelectIndex, -1);
    // Item 5 belongs with 4, not 0. It still counts when tapped, as the first half of a pair, so
    // 2, 3 and 5 give 3.
    Tap(Item(kPairs, 5));
    Tap(Item(kPairs, 0));
    EXPECT_EQ(task->nowCount, 3) << "the wrong partner is not counted";
    Tap(Item(kPairs, 1));
    EXPECT_EQ(task->nowCount, 3) << "nothing counts while the failure shows";
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2040, -1));
    EXPECT_FALSE(Again()->IsOpen()) << "no retry";
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_TRUE(FailReported(kPairs));
}

TEST_F(TJSceneTest, TheLastPairOpensTheSuccessBeforeTheCompletion) {
    auto* task = Start<AT_IssueTask_SJJQ_TJ>(kPairs);
    ASSERT_TRUE(task);
    // Tapping 1 before 0 shows that a pair can be started from either half.
    for (int i : {1, 0, 2, 3, 4, 5}) Tap(Item(kPairs, i));
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kPairs);
    EXPECT_TRUE(Taken(kPairs));
}

}  // namespace
