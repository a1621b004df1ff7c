/*
 * Asks the saved task data afresh on each call and keeps no state of its own.
 */
#include "hall/TaskRedPointService.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

bool TaskRedPointService::CheckPoint() {
    const DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct._taskHotDataAsset.HasCompeletedTask();
}

QV_COMPONENT(TaskRedPointService);
