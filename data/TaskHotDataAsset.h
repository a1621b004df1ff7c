#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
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

// One of today's daily tasks.
class TaskHotDataItem {
public:
    static void Describe(engine::Fields<TaskHotDataItem>& f) {
        using T = TaskHotDataItem;
        f.Field("_taskID", &T::_taskID);
        f.Field("taskHotStateNormalNormal", &T::taskHotStateNormalNormal);
        f.Field("taskHotStateNormalVip", &T::taskHotStateNormalVip);
        f.Field("_taskCurrentProcess", &T::_taskCurrentProcess);
        f.Field("_taskTotalProcess", &T::_taskTotalProcess);
        f.Field("_taskType", &T::_taskType);
        f.Field("_isCompleted", &T::_isCompleted);
        f.Field("_taskRewardType", &T::_taskRewardType);
    }

    int _taskID = 0;
    TaskHotState taskHotStateNormalNormal = TaskHotState::Uncomplete;
    TaskHotState taskHotStateNormalVip = TaskHotState::Uncomplete;
    int _taskCurrentProcess = 0;
    int _taskTotalProcess = 0;
    TaskType _taskType = TaskType::Other;
    bool _isCompleted = false;
    TaskRewardType _taskRewardType = TaskRewardType::Other;  // what the VIP claim drew
};

// Today's daily tasks (save member "_taskHotDataAsset").
class TaskHotDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<TaskHotDataAsset>& f) {
        f.Field("_taskRuntimeDataItems", &TaskHotDataAsset::_taskRuntimeDataItems);
        f.Field("_lastFlashTimeStamp", &TaskHotDataAsset::_lastFlashTimeStamp);
    }

    std::vector<TaskHotDataItem> _taskRuntimeDataItems;  // in draw order
    int64_t _lastFlashTimeStamp = -1;  // yyyyMMdd of the last draw; -1: never drawn
};
