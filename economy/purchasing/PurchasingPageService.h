#pragma once

#include <string>
#include <vector>

#include "economy/purchasing/PurchasingCityModule.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PurchasingDataAsset;
class PurchasingWindow;

// One page of the purchasing window: a row per unlocked city, row c being
// city c, as cities unlock in id order.
class PurchasingPageService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PurchasingPageService>& f);

    // Makes the rows of newly unlocked cities, then initialises every row.
    void InitPage(PurchasingWindow* window);

    std::string _PurchasingCityModule;  // row template
    std::vector<engine::Handle<PurchasingCityModule>> _purchasingCityModules;
    // The rows the current receipt takes.
    std::vector<engine::Handle<PurchasingCityModule>> _AllcompleteModules;
    PurchasingDataAsset* _purchasingData = nullptr;
    engine::Handle<PurchasingWindow> _purchasingWindow;
};
