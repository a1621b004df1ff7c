// The finds in order (slot 9), on the shipped scene: the items must be found
// in their list order; one out of turn fails the task at once.
#include "cities/TT/AT_IssueTask_WL_TT.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/TT/TTFieldsFixture.h"

namespace {

using Task = AT_IssueTask_WL_TT;

struct OrderCase {
    const char* name;
    std::vector<int> taps;  // items in the order tapped
    int failsAt;            // index into taps; -1 when it completes
};

class TTFindsInOrder : public ttfields_test::TTFieldsTest,
                       public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TTFindsInOrder, AnItemOutOfTurnFailsTheTaskAtOnce) {
    const OrderCase& c = GetParam();
    Visit();
    auto* task = Get<Task>("task_9");
    ASSERT_TRUE(task);
    Tap("giver_9");
    StepSeconds(0.5);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i = 0; i < static_cast<int>(c.taps.size()); ++i) {
        Tap("item_9_" + std::to_string(c.taps[i]));
        StepSeconds(0.2);
        EXPECT_EQ(Failure()->IsOpen(), i == c.failsAt) << "tap " << i;
    }
    if (c.failsAt < 0) {
        EXPECT_EQ(task->nowCount, 3);
        EXPECT_TRUE(task->isTaskEnd);
        StepSeconds(1);
        Tap("giver_9");
        StepSeconds(0.5);
        Tap("souvenir_9");
        StepSeconds(0.5);
        EXPECT_TRUE(Taken(9));
        return;
    }
    // The pop-up is up for seconds: the other items must not fail it again.
    const int counted = task->nowCount;
    for (int k = 0; k < 3; ++k) Tap("item_9_" + std::to_string(k));
    EXPECT_EQ(task->nowCount, counted);
    CloseFailureSaying(Task::kFailText, -1);
    EXPECT_TRUE(GaveUp());
    EXPECT_EQ(log_.Count("手动使任务失败！"), 1u);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(task->taskFailChatStr, Text(Task::kFailText));
    auto* giver = Get<AT_TriggerElement>("giver_9");
    ASSERT_TRUE(giver);
    EXPECT_EQ(giver->chatStr, Text(Task::kFailText)) << "the giver's failure line";
    EXPECT_FALSE(Taken(9));
}

INSTANTIATE_TEST_SUITE_P(TTOrders, TTFindsInOrder,
                         ::testing::Values(OrderCase{"in_list_order", {0, 1, 2}, -1},
                                           OrderCase{"zero_then_two", {0, 2}, 1},
                                           OrderCase{"last_first", {2}, 0}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
