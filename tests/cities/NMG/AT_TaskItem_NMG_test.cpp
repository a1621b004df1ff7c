/*
 * Checks a task item on its own, by calling its methods directly instead of tapping: its chat line
 * and mark, and the report of an arrival to the task that InitData hands it.
 */
#include "cities/NMG/AT_TaskItem_NMG.h"

#include <gtest/gtest.h>

#include "cities/NMG/AT_IssueTask_MGW_NMG.h"
#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

class TaskItemNMGTest : public nmggamesb::NMGGamesBTest {
protected:
    void SetUp() override {
        NMGGamesBTest::SetUp();
        Finished({});
        LoadNMG();
    }
};

TEST_F(TaskItemNMGTest, ItsLineTheTaskSetsAndAnEmptyLineIgnoresTaps) {
    auto* item = Get<AT_TaskItem_NMG>("bystander_8_0");
    ASSERT_TRUE(item);
    item->InitStr("");
    item->ClickChat();
    EXPECT_FALSE(item->isShowingChat);
    item->InitStr("你好");
    item->ClickChat();
    EXPECT_TRUE(item->isShowingChat);
    item->ClickChat();  // a second tap while the bubble shows changes nothing
    EXPECT_TRUE(StepUntil([&] { return !item->isShowingChat; }, 8)) << "the mark clears at the end";
}

TEST_F(TaskItemNMGTest, AnArrivalReachesTheOwningTaskOnlyOnceItHasOne) {
    auto* slider = Get<AT_TaskItem_NMG>("slider_9_0");
    auto* task = Get<AT_IssueTask_MGW_NMG>("task_9");
    ASSERT_TRUE(slider && task);
    // Called before InitData on purpose: without a task the arrival must be dropped quietly, and
    // it is not made up for later, as the count of 1 below shows.
    slider->CheckResult();
    EXPECT_EQ(task->endTotalNum, 0) << "no task handed over yet";
    slider->InitData(task);
    slider->CheckResult();
    EXPECT_EQ(task->endTotalNum, 1);
}

}  // namespace
