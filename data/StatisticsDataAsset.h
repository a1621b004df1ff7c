#pragma once

#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// Level-scene entries per city, by city id (save member "StatisticsDataAsset").
class StatisticsDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<StatisticsDataAsset>& f);

    // Counts one entry of a city level; the list grows to reach the city.
    // A negative id is refused: it would name no city.
    void AddPlayerJoinCityCount(int cityID) {
        if (cityID < 0) return;
        while (static_cast<int>(alReadyCityPlayCount.size()) < cityID + 1)
            alReadyCityPlayCount.push_back(0);
        ++alReadyCityPlayCount[static_cast<size_t>(cityID)];
    }
    // -1 for a city beyond the end of the list.
    int GetFingerCityPlayCount(int cityid) const {
        if (cityid < 0 || cityid >= static_cast<int>(alReadyCityPlayCount.size())) return -1;
        return alReadyCityPlayCount[static_cast<size_t>(cityid)];
    }

    std::vector<int> alReadyCityPlayCount;
};
