/*
 * Holds the daily-task table and makes the day's draw from it. A task row pairs its reward columns
 * with reward rows by index, and a reward row in turn pairs types, amounts and weights by index,
 * so the parallel lists must grow together. GetRandomTasks narrows the table to the tasks on offer
 * and picks from those; the reward lookups then go from column to reward row to amount. The task
 * pointers handed out point into _taskCfgs, so adding or clearing rows makes them invalid.
 */
#include "data/TaskCFG.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"

void TaskRewardColdData::Describe(engine::Fields<TaskRewardColdData>& f) {
    f.Field("_taskRewardTypes", &TaskRewardColdData::_taskRewardTypes);
    f.Field("_taskRewardCount", &TaskRewardColdData::_taskRewardCount);
    f.Field("_taskRewardProbability", &TaskRewardColdData::_taskRewardProbability);
}

void TaskCFG::Describe(engine::Fields<TaskCFG>& f) {
    f.Field("_taskID", &TaskCFG::_taskID);
    f.Field("_taskTargetCount", &TaskCFG::_taskTargetCount);
    f.Field("_taskType", &TaskCFG::_taskType);
    f.Field("_taskDiscription", &TaskCFG::_taskDiscription);
    f.Field("_taskGetTypes", &TaskCFG::_taskGetTypes);
    f.Field("_taskRewardColdDatas", &TaskCFG::_taskRewardColdDatas);
}

void TaskCFGDataAssset::Describe(engine::Fields<TaskCFGDataAssset>& f) {
    f.Field("_taskCfgs", &TaskCFGDataAssset::_taskCfgs);
}

// Here count is a position in the table, not a task id; GetTaskCfg searches by id.
TaskCFG* TaskCFGDataAssset::GetTaskCFG(int count) {
    if (count >= 0 && static_cast<size_t>(count) < _taskCfgs.size()) return &_taskCfgs[count];
    engine::Log::Error("TaskCFGDataAssset: no daily-task row at index " + std::to_string(count));
    return nullptr;
}

// One push to each list keeps an entry's type, amount and weight at the same index.
void TaskRewardColdData::AddTypeValue(TaskRewardType type, int amount, int weight) {
    _taskRewardTypes.push_back(type);
    _taskRewardCount.push_back(amount);
    _taskRewardProbability.push_back(weight);
}

bool TaskRewardColdData::HasRewardType(TaskRewardType type, int& index) const {
    for (size_t i = 0; i < _taskRewardTypes.size(); ++i)
        if (_taskRewardTypes[i] == type) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

int TaskRewardColdData::GetTaskRewardValue(TaskRewardType type) const {
    int index = -1;
    // The amounts can be a shorter list than the types, so the index found in one is checked
    // against the other before use.
    if (!HasRewardType(type, index) || static_cast<size_t>(index) >= _taskRewardCount.size())
        return 0;
    return _taskRewardCount[static_cast<size_t>(index)];
}

TaskRewardType TaskRewardColdData::GetRandomRewardType() const {
    // Every type repeated by its weight, in row order, then one uniform pick.
    std::vector<TaskRewardType> bag;
    // Only entries with both a type and a weight take part. Weights 3, 0 and 1 make a bag of four:
    // the first type has three chances in four, the second none. A negative weight also adds
    // nothing.
    const size_t n = std::min(_taskRewardTypes.size(), _taskRewardProbability.size());
    for (size_t i = 0; i < n; ++i)
        for (int w = 0; w < _taskRewardProbability[i]; ++w) bag.push_back(_taskRewardTypes[i]);
    engine::Log::Info("奖池大小：" + std::to_string(bag.size()));
    if (bag.empty()) {
        engine::Log::Error("TaskRewardColdData: the VIP row's weights add up to 0; nothing drawn");
        return TaskRewardType::Other;
    }
    engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
    // The pick is used directly as an index, so it has to lie between 0 and size - 1; the empty
    // bag has already returned above.
    return bag[static_cast<size_t>(rng.Int(static_cast<int>(bag.size())))];
}

// A type listed twice is drawn with both weights but pays the first entry's amount. When nothing
// can be drawn, type becomes Other, and the amount is 0 unless the row lists Other itself.
int TaskRewardColdData::GetRandomRewardValue(TaskRewardType& type) const {
    type = GetRandomRewardType();
    return GetTaskRewardValue(type);
}

void TaskCFG::AddTaskGetType(TaskGetType getType, const TaskRewardColdData& rewardColdData) {
    int index = -1;
    // Leaving before either push keeps the two lists the same length.
    if (HasGetType(getType, index)) return;
    _taskGetTypes.push_back(getType);
    _taskRewardColdDatas.push_back(rewardColdData);
}

bool TaskCFG::HasGetType(TaskGetType getType, int& index) const {
    for (size_t i = 0; i < _taskGetTypes.size(); ++i)
        if (_taskGetTypes[i] == getType) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

bool TaskCFG::GetTaskRewardColdData(TaskGetType getType, const TaskRewardColdData*& data) const {
    int index = -1;
    // Cleared first, so a caller never keeps an old pointer after a false result.
    data = nullptr;
    if (!HasGetType(getType, index)) return false;
    // The two lists are separate data keys and can differ in length. A column without its reward
    // row is logged, while a column the task doesn't have is a quiet false.
    if (static_cast<size_t>(index) >= _taskRewardColdDatas.size()) {
        engine::Log::Error("TaskCFG " + std::to_string(_taskID) + ": no reward row for column " +
                           std::to_string(static_cast<int>(getType)));
        return false;
    }
    data = &_taskRewardColdDatas[static_cast<size_t>(index)];
    return true;
}

bool TaskCFGDataAssset::HasCfg(int id, int& index) const {
    for (size_t i = 0; i < _taskCfgs.size(); ++i)
        if (_taskCfgs[i]._taskID == id) {
            index = static_cast<int>(i);
            return true;
        }
    index = -1;
    return false;
}

bool TaskCFGDataAssset::GetTaskCfg(int id, TaskCFG*& row) {
    int index = -1;
    row = HasCfg(id, index) ? &_taskCfgs[static_cast<size_t>(index)] : nullptr;
    return row != nullptr;
}

void TaskCFGDataAssset::GetRandomTasks(int wantCount, const std::vector<TaskHotDataItem>* yesterday,
                                       int maxRepeatCount, std::vector<TaskCFG*>& result) {
    std::vector<TaskCFG*> candidates;
    for (TaskCFG& row : _taskCfgs) candidates.push_back(&row);

    // Captures candidates by reference, so each call shrinks the pool used by the draw below.
    auto drop = [&candidates](TaskType type) {
        std::erase_if(candidates, [type](const TaskCFG* c) { return c->_taskType == type; });
    };
    const DataManager* data = DataManager::Instance();
    if (data) {
        // Tasks the player cannot work on yet are not offered.
        if (data->localSaveStruct.theaterDataAsset.theaterLockCount < 1)
            drop(TaskType::EnterTheater);
        // With no delegation city unlocked, both of these task types leave the pool.
        if (data->localSaveStruct.delegationDataAsset.alreadyUnlockDelegationCityID.empty()) {
            drop(TaskType::DelegationCompletem);
            drop(TaskType::UsePorp);
        }
    } else {
        engine::Log::Warning("TaskCFGDataAssset: no save; locked task types stay in the draw");
    }

    result.clear();
    if (yesterday) {
        // Yesterday's records from position maxRepeatCount on cannot come again.
        std::vector<int> excluded;
        // With maxRepeatCount 2 and five records, positions 2, 3 and 4 are excluded while 0 and 1
        // may return. The max comes before the cast because a negative number turned into size_t
        // would be huge and exclude nothing; as 0 it excludes all five.
        for (size_t k = static_cast<size_t>(std::max(0, maxRepeatCount)); k < yesterday->size();
             ++k)
            excluded.push_back((*yesterday)[k]._taskID);
        std::erase_if(candidates, [&excluded](const TaskCFG* c) {
            return std::find(excluded.begin(), excluded.end(), c->_taskID) != excluded.end();
        });
    }
    // A small pool gives a short result: wanting 5 from 3 candidates returns 3. A wantCount of 0
    // or less returns none.
    for (int n = 0; n < wantCount && !candidates.empty(); ++n) {
        const int pick = engine::Random::Int(0, static_cast<int>(candidates.size()));
        result.push_back(candidates[static_cast<size_t>(pick)]);
        // Removing the pick prevents a repeat and shrinks the range of the next draw to match.
        candidates.erase(candidates.begin() + pick);
    }
}
