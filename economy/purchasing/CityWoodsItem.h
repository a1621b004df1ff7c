#pragma once

#include <vector>

#include "economy/purchasing/PrchasingSettlementItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class PurchasingDataAsset;
class PurchasingWindow;

// One city in the receipt window: its name and the goods its staff bring.
class CityWoodsItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CityWoodsItem>& f);

    // Rolls the delivery once (stored in the city's record), then shows
    // every good with a count above 0.
    void InitCompletedCityInfo(int cityID, PurchasingWindow* window, PurchasingDataAsset* data);
    void Clear();

    engine::Handle<engine::Text> _cityName;
    std::vector<engine::Handle<PrchasingSettlementItem>> _Items;
    int _cityID = -1;
    std::vector<int> _itemids;
    std::vector<int> _itemcounts;
    engine::Handle<PurchasingWindow> _purchasingWindow;
    PurchasingDataAsset* _purchasingDataAsset = nullptr;
};
