// The missing horn: the horn can be picked up only after the yak has asked
// for it, the yak counts only with both horns, and the horn's entry never
// counts.
#include <gtest/gtest.h>

#include "cities/HYS/AT_IssueTask_BJSMX_HYS.h"
#include "cities/HYS/AT_TaskItem_BJSMX_HYS.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/cities/HYS/HYSHerdersFixture.h"

namespace {

class MissingHornTest : public hysherders::HerdersTest {
protected:
    AT_IssueTask_BJSMX_HYS* Horn() { return Get<AT_IssueTask_BJSMX_HYS>(TaskPath(6)); }
    // The yak is item 0 of the task, the one whose count depends on the horn.
    AT_TaskItem_BJSMX_HYS* Yak() { return Get<AT_TaskItem_BJSMX_HYS>(TaskItem(6, 0)); }
};

TEST_F(MissingHornTest, TheHornWaitsForTheYaksRequestAndTheYakCountsOnlyWithBothHorns) {
    AT_IssueTask_BJSMX_HYS* task = Horn();
    ASSERT_TRUE(task && Yak());
    EXPECT_FALSE(BoxOn("nj_6")) << "the horn lies untouchable before the task";
    EXPECT_FALSE(ShownAt("flies_6")) << "the decoration hides once the task is offered";
    Ask(TaskGiver(6));
    EXPECT_FALSE(BoxOn("nj_6")) << "not before the yak has asked";

    Tap(TaskItem(6, 0));
    EXPECT_TRUE(Yak()->isShowingChat);
    EXPECT_EQ(Yak()->chatStr, AT_IssueTask_BJSMX_HYS::kAskLine);
    EXPECT_EQ(Yak()->colorIndex, 1);
    EXPECT_TRUE(BoxOn("nj_6")) << "heard: the horn can be picked up";
    // Lets the first line run out, so the next tap is a fresh one on a yak that has already asked.
    StepSeconds(4);
    Tap(TaskItem(6, 0));
    EXPECT_EQ(task->nowCount, 0) << "the yak with one horn only talks";

    // Kept from before the pick-up: comparing with niuSpr alone would also pass if the yak had
    // worn that sprite from the start.
    engine::SpritePtr before = Yak()->ElementContent()->SprteR()->sprite;
    Tap("nj_6");
    EXPECT_TRUE(task->NiuJiao);
    EXPECT_FALSE(ShownAt("nj_6/main/content"));
    EXPECT_EQ(task->nowCount, 0) << "the horn is not counted";
    // Item 4 is the horn's own entry. Its hint goes off with the pick-up although the count stays
    // at 0.
    EXPECT_FALSE(ItemOf(6, 4)->isShowTipsEffect);
    EXPECT_NE(Yak()->ElementContent()->SprteR()->sprite, before);
    EXPECT_EQ(Yak()->ElementContent()->SprteR()->sprite, task->niuSpr);

    // The three other finds bring the count to 3, which leaves the yak as the fourth and last.
    for (int i = 1; i <= 3; ++i) Tap(TaskItem(6, i));
    EXPECT_EQ(task->nowCount, 3);
    EXPECT_FALSE(task->isTaskEnd);
    Tap(TaskItem(6, 0));
    EXPECT_EQ(task->nowCount, 4);
    EXPECT_TRUE(task->isTaskEnd) << "4 of 4 completes without the horn's entry";
    EXPECT_FALSE(Yak()->isTrigger);
}

TEST_F(MissingHornTest, AFailedTaskLeavesTheHornWhereItLies) {
    AT_IssueTask_BJSMX_HYS* task = Horn();
    ASSERT_TRUE(task);
    Ask(TaskGiver(6));
    // The yak is heard first, which frees the horn, so it is the failure and not the missing
    // request that stops the pick-up.
    Tap(TaskItem(6, 0));
    task->TaskManualFail();
    EXPECT_FALSE(Yak()->isTrigger);
    Tap("nj_6");
    EXPECT_FALSE(task->NiuJiao);
    // Called directly, past the touch box, to show that the method itself refuses once the task
    // has failed.
    task->GetNiuJiao();
    EXPECT_FALSE(task->NiuJiao) << "no pick-up for a closed slot";
}

}  // namespace
