#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

enum class PurchasingCityState : int {
    Lock = 0,
    UnLock = 1,
    Speeding = 2,
    Completed = 3,
    Ohter = 4
};

// One city opened for purchasing.
class CityPurchasingData {
public:
    static void Describe(engine::Fields<CityPurchasingData>& f) {
        using C = CityPurchasingData;
        f.Field("_cityID", &C::_cityID, engine::Within(0, BaseLocalData::kLastCityId));
        f.Field("_cityState", &C::_cityState,
                engine::Within(PurchasingCityState::Lock, PurchasingCityState::Ohter));
        f.Field("_cityTimeStamp", &C::_cityTimeStamp);
        f.Field("_cityPurchasingWoodIds", &C::_cityPurchasingWoodIds,
                engine::Each(engine::Within(0, BaseLocalData::kLastProductId)));
        f.Field("_cityPurchasingWoodCounts", &C::_cityPurchasingWoodCounts,
                engine::Each(engine::Count()));
        f.Field("_cityPurchasingCount", &C::_cityPurchasingCount, engine::Count());
        f.Field("_cityPurchasingPersonCount", &C::_cityPurchasingPersonCount, engine::Count());
        f.Field("_cityPurchasingGetCount", &C::_cityPurchasingGetCount, engine::Count());
        // The counts stay empty until the delivery is rolled.
        f.Parallel(&C::_cityPurchasingWoodIds, &C::_cityPurchasingWoodCounts, true);
    }

    int _cityID = 0;
    PurchasingCityState _cityState = PurchasingCityState::UnLock;
    int64_t _cityTimeStamp = -1;  // game-clock end of the running purchase; -1: none
    std::vector<int> _cityPurchasingWoodIds;
    std::vector<int> _cityPurchasingWoodCounts;  // parallel to the ids; empty until rolled
    int _cityPurchasingCount = 0;
    int _cityPurchasingPersonCount = 0;
    int _cityPurchasingGetCount = 0;
};

// City purchasing (save member "PurchasingDataAsset").
class PurchasingDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<PurchasingDataAsset>& f) {
        f.Field("_isFirstUseAddSpeed", &PurchasingDataAsset::_isFirstUseAddSpeed);
        f.Field("_isFirstStuffIn", &PurchasingDataAsset::_isFirstStuffIn);
        f.Field("_cityPurchasingDatas", &PurchasingDataAsset::_cityPurchasingDatas);
    }

    bool _isFirstUseAddSpeed = false;
    bool _isFirstStuffIn = false;
    std::vector<CityPurchasingData> _cityPurchasingDatas;  // in opening order
};
