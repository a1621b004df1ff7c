/*
 * Keeps one purchasing record per opened city, each holding its goods, staff and end stamp.
 * UnlockOneCity appends a record whose goods are copied from the city's level save, and
 * ResetCityPurchasingData reloads them for the next purchase. Lookups go through GetCityIDIndex, a
 * linear search by city id, and IsCityPurchasingCompleted compares the stamps with the hall clock.
 */
#include "data/PurchasingDataAsset.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "foundation/HallTimeService.h"

void CityPurchasingData::Describe(engine::Fields<CityPurchasingData>& f) {
    using C = CityPurchasingData;
    f.Field("_cityID", &C::_cityID, engine::Within(0, BaseLocalData::kLastCityId));
    f.Field("_cityState", &C::_cityState,
            engine::Within(PurchasingCityState::Lock, PurchasingCityState::Ohter));
    // Has no lower limit, since -1 stands for no running purchase.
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

void PurchasingDataAsset::Describe(engine::Fields<PurchasingDataAsset>& f) {
    f.Field("_isFirstUseAddSpeed", &PurchasingDataAsset::_isFirstUseAddSpeed);
    f.Field("_isFirstStuffIn", &PurchasingDataAsset::_isFirstStuffIn);
    f.Field("_cityPurchasingDatas", &PurchasingDataAsset::_cityPurchasingDatas);
}

namespace {

// Returns a copy, so later changes to a record's goods leave the level save alone. A city without
// a save yields an empty list and an error line.
std::vector<int> CollectedGoods(int cityID) {
    DataManager* data = DataManager::Instance();
    LevelDataPtr level = data ? data->BaseIDGetLevelData(cityID) : nullptr;
    if (!level) {
        engine::Log::Error("CityPurchasingData: 没有城市 " + std::to_string(cityID) + " 的存档");
        return {};
    }
    return level->alreadyCollectedSpecialProductsIDs;
}

}  // namespace

// The other members keep their defaults: unlocked, no stamp, all counts 0.
CityPurchasingData::CityPurchasingData(int cityID)
    : _cityID(cityID), _cityPurchasingWoodIds(CollectedGoods(cityID)) {}

void CityPurchasingData::ResetCityPurchasingData() {
    _cityTimeStamp = -1;
    _cityPurchasingPersonCount = 0;
    _cityPurchasingGetCount = 0;
    // The collection may have grown since the last purchase, so old counts would no longer line up
    // with the reloaded ids; empty counts are the allowed exception to the parallel rule.
    _cityPurchasingWoodCounts.clear();
    _cityPurchasingWoodIds = CollectedGoods(_cityID);
}

void PurchasingDataAsset::UnlockOneCity(int _cityID) {
    // The check keeps city ids unique, as a lookup would only find the first of two records.
    // Appending may move the records, so pointers from GetCityData must not be held across this
    // call.
    if (!GetCityIsHaveData(_cityID)) _cityPurchasingDatas.emplace_back(_cityID);
}

int PurchasingDataAsset::GetCityIDIndex(int _cityID) const {
    for (size_t i = 0; i < _cityPurchasingDatas.size(); ++i)
        if (_cityPurchasingDatas[i]._cityID == _cityID) return static_cast<int>(i);
    return -1;
}

CityPurchasingData* PurchasingDataAsset::GetCityData(int _cityID) {
    const int index = GetCityIDIndex(_cityID);
    return index < 0 ? nullptr : &_cityPurchasingDatas[static_cast<size_t>(index)];
}

const CityPurchasingData* PurchasingDataAsset::GetCityData(int _cityID) const {
    const int index = GetCityIDIndex(_cityID);
    return index < 0 ? nullptr : &_cityPurchasingDatas[static_cast<size_t>(index)];
}

bool PurchasingDataAsset::IsCityPurchasingCompleted() const {
    const int64_t now = HallTimeService::Instance()->GetCurTimeStamp();
    // One match is enough, and the city state plays no part. At clock 1000 a stamp of 1000 is due,
    // 1001 is not, and -1 or 0 counts as idle; with no records the answer is false.
    for (const CityPurchasingData& city : _cityPurchasingDatas)
        if (city._cityTimeStamp < 1 || now >= city._cityTimeStamp) return true;
    return false;
}
