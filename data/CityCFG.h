#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Unlock cost and hall reward box of one city.
class CityCFG {
public:
    static void Describe(engine::Fields<CityCFG>& f);

    int _cityID = 0;
    int _unlockCost = 0;  // gold
    // Contents of the city's reward box: stamina, gold, candidates, orders.
    int _getPhysicalStrengthCount = 0;
    int _getGoldCount = 0;
    int _getRecuritmentCount = 0;
    int _getOrderCount = 0;
    float _incentiveGameMultiple = 0;
};

class CityCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<CityCFGDataAsset>& f);

    // The number of cities in play: all rows when lockCount is 0, else at
    // most lockCount.
    int LockCount() const;
    void SetLockCount(int count) { lockCount = count; }

    // The incentive multiplier of the most recently unlocked city of the
    // save; 1, after an error log, when that city has no row.
    float GetIncentiveGameMultiple() const;
    // The same for a given city id.
    float GetIncentiveGameMultiple(int cityID) const;

    int lockCount = 0;               // 0: no limit
    std::vector<CityCFG> _cityCfgs;  // position = city id
};
