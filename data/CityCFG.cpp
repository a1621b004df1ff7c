/*
 * Binds the city table and its rows to their content keys, and answers how many cities are in play
 * and which incentive multiplier a city has. The multiplier lookup without an argument takes the
 * city id from the save model and passes it to the overload that does the range check.
 */
#include "data/CityCFG.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/Log.h"

void CityCFG::Describe(engine::Fields<CityCFG>& f) {
    f.Field("_cityID", &CityCFG::_cityID);
    f.Field("_unlockCost", &CityCFG::_unlockCost);
    f.Field("_getPhysicalStrengthCount", &CityCFG::_getPhysicalStrengthCount);
    f.Field("_getGoldCount", &CityCFG::_getGoldCount);
    f.Field("_getRecuritmentCount", &CityCFG::_getRecuritmentCount);
    f.Field("_getOrderCount", &CityCFG::_getOrderCount);
    f.Field("_incentiveGameMultiple", &CityCFG::_incentiveGameMultiple);
}

void CityCFGDataAsset::Describe(engine::Fields<CityCFGDataAsset>& f) {
    f.Field("lockCount", &CityCFGDataAsset::lockCount);
    f.Field("_cityCfgs", &CityCFGDataAsset::_cityCfgs);
}

int CityCFGDataAsset::LockCount() const {
    int rows = static_cast<int>(_cityCfgs.size());
    // With 10 rows, a lockCount of 0 gives 10, 4 gives 4 and 15 gives 10.
    return lockCount == 0 ? rows : std::min(lockCount, rows);
}

float CityCFGDataAsset::GetIncentiveGameMultiple() const {
    // Stays -1 when there is no DataManager, which fails the range check below and gives 1.
    int cityID = -1;
    if (DataManager* dm = DataManager::Instance()) {
        cityID = dm->localSaveStruct.HallDataAsset.GetCurOrderLevelID();
    }
    return GetIncentiveGameMultiple(cityID);
}

float CityCFGDataAsset::GetIncentiveGameMultiple(int cityID) const {
    if (cityID >= 0 && static_cast<size_t>(cityID) < _cityCfgs.size()) {
        return _cityCfgs[cityID]._incentiveGameMultiple;
    }
    engine::Log::Error("当前关卡ID有误或不存在！");
    return 1;
}
