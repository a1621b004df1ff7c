#pragma once

#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// The warehouse's saved state (save member "WareHourseDataAsset"): goods by
// absolute special-product id, with their counts in a parallel list.
class WareHourseDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<WareHourseDataAsset>& f) {
        f.Field("warehourseLevel", &WareHourseDataAsset::warehourseLevel);
        f.Field("warehourseCount", &WareHourseDataAsset::warehourseCount);
        f.Field("curObtainWoodsID", &WareHourseDataAsset::curObtainWoodsID);
        f.Field("curObtainWoodsCount", &WareHourseDataAsset::curObtainWoodsCount);
    }

    int warehourseLevel = 0;   // row of the warehouse table
    int warehourseCount = 30;  // capacity in units; -1: the level row's capacity
    std::vector<int> curObtainWoodsID;
    std::vector<int> curObtainWoodsCount;
};
