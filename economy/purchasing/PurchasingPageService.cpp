/*
 * Keeps one row per unlocked city and hands each its city id and the window. Rows are kept between
 * openings, so InitPage adds the difference and then initialises them. The window must have taken
 * its data beforehand, as the city list is read from it.
 */
#include "economy/purchasing/PurchasingPageService.h"

#include <string>

#include "data/HallDataAsset.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/TemplateSpawn.h"

void PurchasingPageService::Describe(engine::Fields<PurchasingPageService>& f) {
    f.Field("_PurchasingCityModule", &PurchasingPageService::_PurchasingCityModule);
}

void PurchasingPageService::InitPage(PurchasingWindow* window) {
    _purchasingWindow = window;
    _purchasingData = window ? window->_purchasingData : nullptr;
    if (!window || !window->_HallDataAsset) return;
    const std::vector<int>& cities = window->_HallDataAsset->alreadyUnlockCitysIDs;
    // With 3 rows and 5 unlocked cities, two are spawned.
    while (_purchasingCityModules.size() < cities.size()) {
        PurchasingCityModule* row = SpawnTemplate<PurchasingCityModule>(
            "PurchasingPageService", _PurchasingCityModule, GetNode(), "代购城市条目");
        // A failed spawn adds no row, so without this break the loop would never end.
        if (!row) break;
        row->GetNode()->SetLocalScale({1, 1, 1});
        _purchasingCityModules.push_back(row);
    }
    for (size_t i = 0; i < _purchasingCityModules.size() && i < cities.size(); ++i) {
        PurchasingCityModule* row = _purchasingCityModules[i].Get();
        if (!row) continue;
        row->GetNode()->SetName("PurchasingCity_" + std::to_string(cities[i]));
        row->InitCity(cities[i], window);
    }
}

QV_COMPONENT(PurchasingPageService);
