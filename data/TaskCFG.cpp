#include "data/TaskCFG.h"

#include "engine/core/Log.h"

TaskCFG* TaskCFGDataAssset::GetTaskCFG(int count) {
    if (count >= 0 && static_cast<size_t>(count) < _taskCfgs.size()) return &_taskCfgs[count];
    engine::Log::Error("TaskCFGDataAssset: no daily-task row at index " + std::to_string(count));
    return nullptr;
}
