/*
 * Keeps the day's task records and moves them from progress to completion. Progress arrives
 * through TriggerTask or SetTaskCurrentProcess, which cap it at the target and call CompleteOnce
 * there. The _isCompleted flag makes that change of state happen a single time, whichever path
 * reaches it first. Listeners are told separately: changing progress raises no event here, and
 * OnProgresstasks sends out the current numbers.
 */
#include "data/TaskHotDataAsset.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Log.h"

void TaskHotDataItem::Describe(engine::Fields<TaskHotDataItem>& f) {
    using T = TaskHotDataItem;
    f.Field("_taskID", &T::_taskID);
    f.Field("taskHotStateNormalNormal", &T::taskHotStateNormalNormal,
            engine::Within(TaskHotState::GetReward, TaskHotState::Other));
    f.Field("taskHotStateNormalVip", &T::taskHotStateNormalVip,
            engine::Within(TaskHotState::GetReward, TaskHotState::Other));
    f.Field("_taskCurrentProcess", &T::_taskCurrentProcess, engine::Count());
    f.Field("_taskTotalProcess", &T::_taskTotalProcess, engine::Count());
    // The bounds name the first and last task types, so a type numbered above Other needs the
    // upper one moved.
    f.Field("_taskType", &T::_taskType, engine::Within(TaskType::OrderComplete, TaskType::Other));
    f.Field("_isCompleted", &T::_isCompleted);
    f.Field("_taskRewardType", &T::_taskRewardType,
            engine::Within(TaskRewardType::Magnifier, TaskRewardType::Other));
}

void TaskHotDataAsset::Describe(engine::Fields<TaskHotDataAsset>& f) {
    f.Field("_taskRuntimeDataItems", &TaskHotDataAsset::_taskRuntimeDataItems);
    f.Field("_lastFlashTimeStamp", &TaskHotDataAsset::_lastFlashTimeStamp);
}

// Leaves _isCompleted false even when current already equals total; such a record is completed by
// the next read, set or matching trigger.
TaskHotDataItem TaskHotDataItem::Create(int id, TaskHotState normal, TaskHotState vip,
                                        TaskType type, int current, int total) {
    TaskHotDataItem item;
    item._taskID = id;
    item.taskHotStateNormalNormal = normal;
    item.taskHotStateNormalVip = vip;
    item._taskCurrentProcess = current;
    item._taskTotalProcess = total;
    item._taskType = type;
    item._taskRewardType = TaskRewardType::Other;
    return item;
}

void TaskHotDataItem::CompleteOnce() {
    // Without this check, a later read of a full record would set a claimed column back to
    // Completed and let its reward be claimed again.
    if (_isCompleted) return;
    _isCompleted = true;
    taskHotStateNormalNormal = TaskHotState::Completed;
    taskHotStateNormalVip = TaskHotState::Completed;
}

int TaskHotDataItem::TaskCurrentProcess() {
    if (_taskCurrentProcess >= _taskTotalProcess) CompleteOnce();
    return _taskCurrentProcess;
}

// With a target of 5, setting 7 stores 5 and completes the record. Setting a lower value
// afterwards reduces the progress but leaves the record completed.
void TaskHotDataItem::SetTaskCurrentProcess(int value) {
    _taskCurrentProcess = std::min(value, _taskTotalProcess);
    if (_taskCurrentProcess >= _taskTotalProcess) CompleteOnce();
}

TaskHotDataItem* TaskHotDataAsset::AddTask(int id, TaskHotState normal, TaskHotState vip,
                                           TaskType type, int current, int total) {
    int index = -1;
    if (HasTask(id, index)) {
        engine::Log::Warning("已经存在任务，不能添加重复任务");
        return nullptr;
    }
    _taskRuntimeDataItems.push_back(TaskHotDataItem::Create(id, normal, vip, type, current, total));
    return &_taskRuntimeDataItems.back();
}

bool TaskHotDataAsset::HasTask(int id, int& index) const {
    for (size_t i = 0; i < _taskRuntimeDataItems.size(); ++i)
        if (_taskRuntimeDataItems[i]._taskID == id) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

bool TaskHotDataAsset::GetTask(int id, TaskHotDataItem*& record) {
    int index = -1;
    record = HasTask(id, index) ? &_taskRuntimeDataItems[static_cast<size_t>(index)] : nullptr;
    return record != nullptr;
}

void TaskHotDataAsset::ClearAllData() {
    // Must come before the clear, since the listeners are reached through the records.
    ClearItemEvent();
    _taskRuntimeDataItems.clear();
}

void TaskHotDataAsset::ClearItemEvent() {
    for (TaskHotDataItem& item : _taskRuntimeDataItems) item.onProgress.RemoveAll();
}

// Passes the stored numbers without completing anything. A listener must not add or remove tasks,
// because that would invalidate this loop over the vector.
void TaskHotDataAsset::OnProgresstasks() {
    for (TaskHotDataItem& item : _taskRuntimeDataItems)
        item.onProgress.Invoke(item._taskCurrentProcess, item._taskTotalProcess);
}

void TaskHotDataAsset::TriggerTask(TaskType type, int count) {
    for (TaskHotDataItem& item : _taskRuntimeDataItems) {
        if (item._taskType != type) continue;
        // Checked before adding, so a record already at its target is completed even if a negative
        // count then lowers its progress.
        if (item._taskCurrentProcess >= item._taskTotalProcess) item.CompleteOnce();
        // Summed wide: a huge count must clamp at the target, not wrap below it.
        const int64_t next = static_cast<int64_t>(item._taskCurrentProcess) + count;
        // At 3 of 5, a count of 1 gives 4, while 2 or 10 gives 5 and completes the record.
        if (next < item._taskTotalProcess) {
            item._taskCurrentProcess = static_cast<int>(next);
        } else {
            item._taskCurrentProcess = item._taskTotalProcess;
            item.CompleteOnce();
        }
    }
}

// Looks at the normal column alone: a record with that one claimed and its VIP column still
// waiting does not count.
bool TaskHotDataAsset::HasCompeletedTask() const {
    return std::any_of(_taskRuntimeDataItems.begin(), _taskRuntimeDataItems.end(),
                       [](const TaskHotDataItem& i) {
                           return i.taskHotStateNormalNormal == TaskHotState::Completed;
                       });
}
