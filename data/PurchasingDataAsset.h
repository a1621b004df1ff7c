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
    static void Describe(engine::Fields<CityPurchasingData>& f);

    CityPurchasingData() = default;
    // A new record: its goods are the city's collected special products now.
    explicit CityPurchasingData(int cityID);

    // Ready for the next purchase: no stamp, staff or promise, the counts
    // cleared and the goods reloaded from the city's collection. The state
    // and the purchase count stay.
    void ResetCityPurchasingData();

    int CityID() const { return _cityID; }
    PurchasingCityState CityState() const { return _cityState; }
    void SetCityState(PurchasingCityState v) { _cityState = v; }
    int64_t CityTimeStamp() const { return _cityTimeStamp; }
    void SetCityTimeStamp(int64_t v) { _cityTimeStamp = v; }
    int CityPurchasingCount() const { return _cityPurchasingCount; }
    int CityPurchasingPersonCount() const { return _cityPurchasingPersonCount; }
    int CityPurchasingGetCount() const { return _cityPurchasingGetCount; }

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
    static void Describe(engine::Fields<PurchasingDataAsset>& f);

    bool GetCityIsHaveData(int _cityID) const { return GetCityIDIndex(_cityID) >= 0; }
    // Appends the city's record unless it has one.
    void UnlockOneCity(int _cityID);
    // Position of the city's record; -1 without one.
    int GetCityIDIndex(int _cityID) const;
    int GetUnlockCityCount() const { return static_cast<int>(_cityPurchasingDatas.size()); }
    // Some record is idle (no stamp) or due by the game clock.
    bool IsCityPurchasingCompleted() const;
    // The city's record; null without one.
    CityPurchasingData* GetCityData(int _cityID);
    const CityPurchasingData* GetCityData(int _cityID) const;

    bool IsFirstUseAddSpeed() const { return _isFirstUseAddSpeed; }
    void SetIsFirstUseAddSpeed(bool v) { _isFirstUseAddSpeed = v; }
    bool IsFirstStuffIn() const { return _isFirstStuffIn; }
    void SetIsFirstStuffIn(bool v) { _isFirstStuffIn = v; }

    bool _isFirstUseAddSpeed = false;
    bool _isFirstStuffIn = false;
    std::vector<CityPurchasingData> _cityPurchasingDatas;  // in opening order
};
