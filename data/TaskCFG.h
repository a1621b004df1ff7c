#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/BaseCFG.h"
#include "data/TaskHotDataAsset.h"
#include "engine/json/Fields.h"

// The reward of one column of a daily task: three parallel lists.
class TaskRewardColdData {
public:
    static void Describe(engine::Fields<TaskRewardColdData>& f);

    std::vector<TaskRewardType> _taskRewardTypes;
    std::vector<int> _taskRewardCount;
    std::vector<int> _taskRewardProbability;  // weights of the VIP draw

    void AddTypeValue(TaskRewardType type, int amount, int weight);
    // First entry of that type.
    bool HasRewardType(TaskRewardType type, int& index) const;
    // Amount of the first entry of that type; 0 when there is none.
    int GetTaskRewardValue(TaskRewardType type) const;
    // A weighted draw over the entries; Other when nothing can be drawn.
    TaskRewardType GetRandomRewardType() const;
    // The drawn type's amount (first entry of that type); the type goes to `type`.
    int GetRandomRewardValue(TaskRewardType& type) const;
};

// One daily task. The description is rewritten from the current language
// whenever it is set.
class TaskCFG {
public:
    static void Describe(engine::Fields<TaskCFG>& f);

    // Ignored when the column already exists.
    void AddTaskGetType(TaskGetType getType, const TaskRewardColdData& rewardColdData);
    bool HasGetType(TaskGetType getType, int& index) const;
    bool GetTaskRewardColdData(TaskGetType getType, const TaskRewardColdData*& data) const;

    const std::string& TaskDiscription() const { return _taskDiscription; }
    void SetTaskDiscription(std::string text) { _taskDiscription = std::move(text); }

    int _taskID = 0;  // unique
    int _taskTargetCount = 0;
    TaskType _taskType = TaskType::Other;
    std::string _taskDiscription;
    std::vector<TaskGetType> _taskGetTypes;
    std::vector<TaskRewardColdData> _taskRewardColdDatas;  // parallel to _taskGetTypes
};

class TaskCFGDataAssset : public BaseCFG {
public:
    static void Describe(engine::Fields<TaskCFGDataAssset>& f);

    void Clear() { _taskCfgs.clear(); }
    int GetTaskCount() const { return static_cast<int>(_taskCfgs.size()); }
    // The row at that position; nullptr, after an error log, when there is none.
    TaskCFG* GetTaskCFG(int count);
    void AddTask(const TaskCFG& row) { _taskCfgs.push_back(row); }
    bool HasCfg(int id, int& index) const;
    // The first row with that id.
    bool GetTaskCfg(int id, TaskCFG*& row);
    // The day's draw: wantCount rows drawn uniformly without repeats from the
    // rows the player can work on; yesterday's records from position
    // maxRepeatCount on cannot come again. `result` is replaced.
    void GetRandomTasks(int wantCount, const std::vector<TaskHotDataItem>* yesterday,
                        int maxRepeatCount, std::vector<TaskCFG*>& result);

    std::vector<TaskCFG> _taskCfgs;  // table order
};
