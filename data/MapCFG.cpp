/*
 * Binds the city table to JSON; rows carry no index key of their own, so their order in the array
 * decides which city id they serve.
 */
#include "data/MapCFG.h"

void MapCFG::Describe(engine::Fields<MapCFG>& f) {
    f.Field("_mapID", &MapCFG::_mapID);
    f.Field("_mapName", &MapCFG::_mapName);
    f.Field("_mapProvinceName", &MapCFG::_mapProvinceName);
    f.Field("_unlockThreshold", &MapCFG::_unlockThreshold);
    f.Field("_maxCount", &MapCFG::_maxCount);
}

void MapCFGDataAsset::Describe(engine::Fields<MapCFGDataAsset>& f) {
    f.Field("_mapCfgs", &MapCFGDataAsset::_mapCfgs);
}
