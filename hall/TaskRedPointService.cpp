#include "hall/TaskRedPointService.h"

#include "data/DataManager.h"

bool TaskRedPointService::CheckPoint() const {
    const DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct._taskHotDataAsset.HasCompeletedTask();
}
