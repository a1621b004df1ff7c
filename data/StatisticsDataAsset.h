#pragma once

#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Level-scene entries per city, by city id (save member "StatisticsDataAsset").
class StatisticsDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<StatisticsDataAsset>& f) {
        f.Field("alReadyCityPlayCount", &StatisticsDataAsset::alReadyCityPlayCount);
    }

    std::vector<int> alReadyCityPlayCount;
};
