/*
 * Answers whether the red dot is due by asking the saved daily-task records for a completed task;
 * without a DataManager the answer is false.
 */
#include "hall/tasks/TaskRedPointService.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

void TaskRedPointService::Describe(engine::Fields<TaskRedPointService>& f) {
    f.Base<RedPointServiceBase>();
}

bool TaskRedPointService::CheckPoint() {
    const DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct._taskHotDataAsset.HasCompeletedTask();
}

QV_COMPONENT(TaskRedPointService);
