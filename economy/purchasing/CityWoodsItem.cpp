/*
 * Fills one city's row of received goods, splitting the promised total at random among the city's
 * kinds the first time and reusing the stored split afterwards. The row keeps parallel lists of
 * ids and counts, which the receipt window later gathers for storage, while the slots only display
 * them. Clear empties both before a row is reused.
 */
#include "economy/purchasing/CityWoodsItem.h"

#include "data/DynamicTexts.h"
#include "data/PurchasingDataAsset.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"

void CityWoodsItem::Describe(engine::Fields<CityWoodsItem>& f) {
    f.Field("_cityName", &CityWoodsItem::_cityName);
    f.Field("_Items", &CityWoodsItem::_Items);
}

void CityWoodsItem::InitCompletedCityInfo(int cityID, PurchasingWindow* window,
                                          PurchasingDataAsset* data) {
    _cityID = cityID;
    _purchasingWindow = window;
    _purchasingDataAsset = data;
    if (engine::Text* name = _cityName.Get()) {
        name->SetFontName(CurrentLanguageFont());
        name->SetText(CityDisplayName(cityID));
    }
    // Slots may still show an earlier city, and the loop below turns on only those it needs.
    for (auto& slot : _Items)
        if (slot) slot->HideItem();
    CityPurchasingData* record = data ? data->GetCityData(cityID) : nullptr;
    if (!record) {
        engine::Log::Error("CityWoodsItem: 城市 " + std::to_string(cityID) + " 没有代购记录");
        _itemids.clear();
        _itemcounts.clear();
        return;
    }
    // Rolled once and stored, so a second look shows the same goods. The
    // total is what the staff were promised when they set out.
    const size_t kinds = record->_cityPurchasingWoodIds.size();
    if (record->_cityPurchasingWoodCounts.empty() && kinds > 0) {
        // Each unit picks a kind on its own, so the counts add up to the total: 5 units over 3
        // kinds may give 2, 0 and 3.
        std::vector<int> counts(kinds, 0);
        for (int i = 0; i < record->_cityPurchasingGetCount; ++i)
            ++counts[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(kinds)))];
        record->_cityPurchasingWoodCounts = std::move(counts);
    }
    _itemids = record->_cityPurchasingWoodIds;
    _itemcounts = record->_cityPurchasingWoodCounts;
    // Fits the counts to the ids, with 0 for a missing one, so the loop can index both lists.
    _itemcounts.resize(_itemids.size(), 0);
    size_t slot = 0;
    for (size_t i = 0; i < _itemids.size(); ++i) {
        // Skipped goods use up no slot: counts 2, 0 and 3 fill slots 0 and 1 without a gap.
        if (_itemcounts[i] <= 0) continue;
        if (slot >= _Items.size()) {
            engine::Log::Error("CityWoodsItem: 收货条目的格子不够");
            break;
        }
        if (PrchasingSettlementItem* item = _Items[slot++].Get())
            item->SetItem(_itemids[i], _itemcounts[i]);
    }
}

void CityWoodsItem::Clear() {
    for (auto& slot : _Items)
        if (slot) slot->HideItem();
    _itemids.clear();
    _itemcounts.clear();
    GetNode()->SetActive(false);
}

QV_COMPONENT(CityWoodsItem);
