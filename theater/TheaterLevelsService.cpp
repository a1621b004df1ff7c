#include "theater/TheaterLevelsService.h"

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"

std::pair<bool, int> TheaterLevelsService::Init() {
    DataManager* data = DataManager::Instance();
    const int saved = data ? data->localSaveStruct.theaterDataAsset.theaterLockCount : 0;
    return {false, saved};
}

QV_COMPONENT(TheaterLevelsService);
