// The daily-task table: the day's draw and the VIP reward draw.
#include "data/TaskCFG.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "tests/data/StoreRig.h"

namespace {

class TaskCFGTest : public storetest::StoreTest {
protected:
    static TaskCFG Row(int id, TaskType type) {
        TaskCFG row;
        row._taskID = id;
        row._taskType = type;
        row._taskTargetCount = 3;
        return row;
    }
    // A set makes the order of the draw irrelevant, but it also hides repeats, so a test that
    // cares about them has to check the vector's size too.
    static std::set<int> Ids(const std::vector<TaskCFG*>& rows) {
        std::set<int> out;
        for (const TaskCFG* r : rows) out.insert(r->_taskID);
        return out;
    }
    TaskCFGDataAssset table_;
};

TEST_F(TaskCFGTest, LockedFeaturesAreNotDrawnUntilTheyOpen) {
    table_.AddTask(Row(1, TaskType::EnterTheater));
    table_.AddTask(Row(2, TaskType::DelegationCompletem));
    table_.AddTask(Row(3, TaskType::UsePorp));
    table_.AddTask(Row(4, TaskType::ViewAD));
    std::vector<TaskCFG*> drawn;
    // The draw is random, so it is repeated; a locked row that was merely unlucky once would
    // likely turn up in ten rounds. Four rows are asked for and only the one open row comes back.
    for (int round = 0; round < 10; ++round) {
        table_.GetRandomTasks(4, nullptr, 6, drawn);
        EXPECT_EQ(Ids(drawn), std::set<int>{4});
    }
    // These two writes to the save open the three rows that were held back. Four rows are now open
    // for four places, which makes the result certain.
    Save().theaterDataAsset.theaterLockCount = 1;
    Save().delegationDataAsset.alreadyUnlockDelegationCityID = {0};
    table_.GetRandomTasks(4, nullptr, 6, drawn);
    EXPECT_EQ(Ids(drawn), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(TaskCFGTest, YesterdaysTasksPastTheRepeatLimitCannotComeAgain) {
    for (int id = 1; id <= 10; ++id) table_.AddTask(Row(id, TaskType::ViewAD));
    std::vector<TaskHotDataItem> yesterday;
    for (int id = 1; id <= 8; ++id)
        yesterday.push_back(TaskHotDataItem::Create(
            id, TaskHotState::Uncomplete, TaskHotState::Uncomplete, TaskType::ViewAD, 0, 3));
    std::vector<TaskCFG*> drawn;
    // Of yesterday's eight tasks only the first six may repeat, so 7 and 8 drop out. Those six
    // plus the new 9 and 10 fill the eight places exactly, and the random draw has just one
    // possible set.
    table_.GetRandomTasks(8, &yesterday, 6, drawn);
    EXPECT_EQ(Ids(drawn), (std::set<int>{1, 2, 3, 4, 5, 6, 9, 10}));
    EXPECT_EQ(drawn.size(), 8u);  // no row twice

    // A smaller table gives fewer tasks that day.
    TaskCFGDataAssset small;
    small.AddTask(Row(1, TaskType::ViewAD));
    // `drawn` still holds eight rows from the call before; a size of 1 shows that the output is
    // replaced and not appended to.
    small.GetRandomTasks(8, nullptr, 6, drawn);
    EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(TaskCFGTest, RewardColumnsAndTheWeightedVipDraw) {
    TaskRewardColdData vip;
    vip.AddTypeValue(TaskRewardType::Gold, 300, 1);
    vip.AddTypeValue(TaskRewardType::Magnifier, 9, 0);
    vip.AddTypeValue(TaskRewardType::FreeADCard, 2, 3);
    int index = -1;
    EXPECT_TRUE(vip.HasRewardType(TaskRewardType::FreeADCard, index));
    EXPECT_EQ(index, 2);
    // An absent reward type reads as 0.
    EXPECT_EQ(vip.GetTaskRewardValue(TaskRewardType::Person), 0);

    // Successive clock seeds walk the bag; a weight of 0 is never drawn.
    uint64_t tick = 0;
    // The lambda refers to the local `tick`, so the source has to be reset before this test
    // returns.
    engine::RandomGenerator::SetClockSource([&tick] { return ++tick; });
    std::set<TaskRewardType> seen;
    for (int i = 0; i < 200; ++i) {
        TaskRewardType type = TaskRewardType::Other;
        const int amount = vip.GetRandomRewardValue(type);
        seen.insert(type);
        // Only Gold at 300 and FreeADCard at 2 can be drawn. The amount must belong to the type
        // drawn with it, and a Magnifier would fail here because its 9 is not 2.
        EXPECT_EQ(amount, type == TaskRewardType::Gold ? 300 : 2);
    }
    engine::RandomGenerator::SetClockSource({});
    EXPECT_EQ(seen, (std::set<TaskRewardType>{TaskRewardType::Gold, TaskRewardType::FreeADCard}));

    TaskRewardColdData empty;
    empty.AddTypeValue(TaskRewardType::Gold, 5, 0);
    // With a total weight of 0 there is nothing to choose from: the draw answers Other and logs
    // it.
    EXPECT_EQ(empty.GetRandomRewardType(), TaskRewardType::Other);
    EXPECT_TRUE(log_.Contains("weights add up to 0"));

    TaskCFG row = Row(1, TaskType::ViewAD);
    row.AddTaskGetType(TaskGetType::Vip, vip);
    row.AddTaskGetType(TaskGetType::Vip, empty);  // the column exists: ignored
    const TaskRewardColdData* got = nullptr;
    ASSERT_TRUE(row.GetTaskRewardColdData(TaskGetType::Vip, got));
    // Three reward types are those of `vip`; had the second call replaced the column, there would
    // be one.
    EXPECT_EQ(got->_taskRewardTypes.size(), 3u);
    EXPECT_FALSE(row.GetTaskRewardColdData(TaskGetType::Normal, got));
}

}  // namespace
