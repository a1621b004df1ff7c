#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Purchasing of one city's goods.
class PurchasingCFG {
public:
    static void Describe(engine::Fields<PurchasingCFG>& f);

    int _purMapID = 0;  // city id
    std::string _purMapName;
    // Units one staff member brings per purchase, by growth step.
    std::vector<int> _prchasingAbilityGrowth;
    int _purchasingTime = 0;  // seconds
};

class PurchasingCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<PurchasingCFGDataAsset>& f);

    std::vector<PurchasingCFG> _purchasingCitys;
};
