// Daily-task records: progress, the one-time completion of both columns and
// the red-dot test.
#include "data/TaskHotDataAsset.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/TestEngine.h"

namespace {

constexpr TaskHotState U = TaskHotState::Uncomplete;
constexpr TaskHotState C = TaskHotState::Completed;
constexpr TaskHotState G = TaskHotState::GetReward;

class TaskHotDataAssetTest : public qvtest::EngineTest {
protected:
    // Valid until the next record is added.
    TaskHotDataItem& Add(int id, TaskType type, int total) {
        // AddTask returns null for an ID that is already present, so this helper may only be given
        // new IDs.
        return *tasks_.AddTask(id, U, U, type, 0, total);
    }
    TaskHotDataAsset tasks_;
};

TEST_F(TaskHotDataAssetTest, ProgressClampsAtTheTargetAndCompletesBothColumnsOnce) {
    Add(2, TaskType::ViewAD, 5);
    Add(1, TaskType::ReducePS, 5);
    // Taken after both records are added, since another addition could move the vector's elements.
    // Index 1 is the order of adding; this record's ID is 1 only by coincidence.
    TaskHotDataItem& stamina = tasks_._taskRuntimeDataItems[1];
    tasks_.TriggerTask(TaskType::ReducePS, 3);
    EXPECT_EQ(stamina._taskCurrentProcess, 3);
    EXPECT_FALSE(tasks_.HasCompeletedTask());

    tasks_.TriggerTask(TaskType::ReducePS, 4);
    // 3 + 4 = 7 is cut to the target of 5, and reaching it moves both columns from U to C.
    EXPECT_EQ(stamina._taskCurrentProcess, 5);
    EXPECT_TRUE(stamina._isCompleted);
    EXPECT_EQ(stamina.taskHotStateNormalNormal, C);
    EXPECT_EQ(stamina.taskHotStateNormalVip, C);
    EXPECT_TRUE(tasks_.HasCompeletedTask());
    // Progress goes by task type, so the ViewAD record stays at 0.
    EXPECT_EQ(tasks_._taskRuntimeDataItems[0]._taskCurrentProcess, 0);

    // A claimed column stays claimed; the other stays claimable.
    stamina.taskHotStateNormalNormal = G;
    // A report after completion must not put the claimed column back to C, or its reward could be
    // collected twice.
    tasks_.TriggerTask(TaskType::ReducePS, 2);
    EXPECT_EQ(stamina.taskHotStateNormalNormal, G);
    EXPECT_EQ(stamina.taskHotStateNormalVip, C);
    EXPECT_EQ(stamina._taskCurrentProcess, 5);
    // The red dot follows the normal column only.
    EXPECT_FALSE(tasks_.HasCompeletedTask());
}

TEST_F(TaskHotDataAssetTest, AHugeCountClampsInsteadOfWrapping) {
    TaskHotDataItem& t = Add(1, TaskType::SellSpecial, 10);
    tasks_.TriggerTask(TaskType::SellSpecial, 9);
    // 9 + INT_MAX does not fit an int. Wrapped to a negative number it would miss the target of
    // 10, so the clamp has to work without that sum.
    tasks_.TriggerTask(TaskType::SellSpecial, INT_MAX);
    EXPECT_EQ(t._taskCurrentProcess, 10);
    EXPECT_TRUE(t._isCompleted);
}

TEST_F(TaskHotDataAssetTest, ATargetOfZeroIsCompleteWhenReadOrReported) {
    Add(1, TaskType::CarchFish, 0);
    Add(2, TaskType::Recruitment, 0);
    TaskHotDataItem& shown = tasks_._taskRuntimeDataItems[0];
    // The getter does more than read: with 0 of 0 it completes the record, which the next check
    // sees in the field.
    EXPECT_EQ(shown.TaskCurrentProcess(), 0);
    EXPECT_EQ(shown.taskHotStateNormalNormal, C);
    // A report of 0 is enough, because 0 already meets the target.
    tasks_.TriggerTask(TaskType::Recruitment, 0);
    EXPECT_EQ(tasks_._taskRuntimeDataItems[1].taskHotStateNormalVip, C);

    // This addition may move the records, so `shown` must not be used from here on.
    TaskHotDataItem& written = Add(3, TaskType::Other, 4);
    // The setter applies the same limit: 7 becomes 4 and the task completes.
    written.SetTaskCurrentProcess(7);
    EXPECT_EQ(written._taskCurrentProcess, 4);
    EXPECT_TRUE(written._isCompleted);
}

TEST_F(TaskHotDataAssetTest, RecordsAreFoundByIdAndADuplicateIsRefused) {
    Add(7, TaskType::ViewAD, 3);
    EXPECT_EQ(tasks_.AddTask(7, U, U, TaskType::ViewAD, 0, 3), nullptr);
    EXPECT_TRUE(log_.Contains("已经存在任务，不能添加重复任务"));
    EXPECT_EQ(tasks_.CurrentItemCount(), 1);

    int index = -1;
    EXPECT_TRUE(tasks_.HasTask(7, index));
    EXPECT_EQ(index, 0);
    TaskHotDataItem* record = nullptr;
    EXPECT_FALSE(tasks_.GetTask(8, record));
    EXPECT_EQ(record, nullptr);

    int seen = -1;
    // Packs both arguments into one number: progress 2 of 3 gives 2 * 10 + 3 = 23, so swapped
    // arguments would give 32.
    tasks_._taskRuntimeDataItems[0].onProgress.Add(
        [&](int current, int total) { seen = current * 10 + total; });
    tasks_.TriggerTask(TaskType::ViewAD, 2);
    tasks_.OnProgresstasks();
    EXPECT_EQ(seen, 23);
    tasks_.ClearAllData();
    EXPECT_EQ(tasks_.CurrentItemCount(), 0);
}

}  // namespace
