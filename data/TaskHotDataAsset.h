#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/core/Callback.h"
#include "engine/json/Fields.h"

enum class TaskType : int {
    OrderComplete = 0,
    MapNpcInteract = 1,
    ViewAD = 2,
    EnterTheater = 3,
    DelegationCompletem = 4,
    PurchasingComplete = 5,
    Recruitment = 6,
    UsePorp = 7,
    CarchFish = 8,
    ReducePS = 9,
    SellSpecial = 10,
    Other = 11,
};

enum class TaskRewardType : int {
    Magnifier = 0,
    OverTime = 1,
    Gold = 2,
    FreeADCard = 3,
    Person = 4,
    Other = 5,
};

// A daily task's reward column.
enum class TaskGetType : int { Normal = 0, Vip = 1, Other = 2 };

// State of one reward column.
enum class TaskHotState : int { GetReward = 0, Uncomplete = 1, Completed = 2, Other = 3 };

// One of today's daily tasks. Reaching the target completes it once: both
// columns become claimable together and each is then claimed on its own.
class TaskHotDataItem {
public:
    static void Describe(engine::Fields<TaskHotDataItem>& f);

    // A record with no reward drawn yet.
    static TaskHotDataItem Create(int id, TaskHotState normal, TaskHotState vip, TaskType type,
                                  int current, int total);

    // Reading completes a record whose progress has reached its target.
    int TaskCurrentProcess();
    // Clamps at the target and completes the record there.
    void SetTaskCurrentProcess(int value);
    int TaskTotalProcess() const { return _taskTotalProcess; }
    // Both columns Completed, once; a column already claimed stays claimed.
    void CompleteOnce();

    int _taskID = 0;
    TaskHotState taskHotStateNormalNormal = TaskHotState::Uncomplete;
    TaskHotState taskHotStateNormalVip = TaskHotState::Uncomplete;
    int _taskCurrentProcess = 0;
    int _taskTotalProcess = 0;
    TaskType _taskType = TaskType::Other;
    bool _isCompleted = false;
    TaskRewardType _taskRewardType = TaskRewardType::Other;  // what the VIP claim drew

    // (current, total); not saved.
    engine::Callback<int, int> onProgress;
};

// A reward handed out for a task; part of the model, not used by the window.
struct TaskRewardStub {
    static TaskRewardStub Create(int taskID, TaskRewardType type, int count) {
        return TaskRewardStub{taskID, type, count};
    }

    int taskID = 0;
    TaskRewardType rewardType = TaskRewardType::Other;
    int count = 0;
};

// Today's daily tasks (save member "_taskHotDataAsset").
class TaskHotDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<TaskHotDataAsset>& f);

    // The new record, valid until the next addition, or nullptr (after a log)
    // when the id is already there.
    TaskHotDataItem* AddTask(int id, TaskHotState normal, TaskHotState vip, TaskType type,
                             int current, int total);
    bool HasTask(int id, int& index) const;
    bool GetTask(int id, TaskHotDataItem*& record);
    // Drops the records' listeners, then the records.
    void ClearAllData();
    void ClearItemEvent();
    // Raises every record's progress event.
    void OnProgresstasks();
    int CurrentItemCount() const { return static_cast<int>(_taskRuntimeDataItems.size()); }
    // Adds progress to every record of that type, in list order.
    void TriggerTask(TaskType type, int count);
    // Any normal column claimable.
    bool HasCompeletedTask() const;

    std::vector<TaskHotDataItem> _taskRuntimeDataItems;  // in draw order
    int64_t _lastFlashTimeStamp = -1;  // yyyyMMdd of the last draw; -1: never drawn
};
