#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One weighted fee multiple of an order level.
class OrderProbilityItem {
public:
    static void Describe(engine::Fields<OrderProbilityItem>& f);

    float _OrderProbability = 0;  // weight; a level's weights sum to 1
    int _OrderMultiple = 0;
    int _OrderTime = 0;
};

class OrderProbabilityCFG {
public:
    static void Describe(engine::Fields<OrderProbabilityCFG>& f);

    int _orderLevle = 0;
    std::vector<OrderProbilityItem> _probilityItems;
};

class OrderProbabilityCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<OrderProbabilityCFGDataAsset>& f);

    std::vector<OrderProbabilityCFG> _probabilityCfgs;  // position = order level
};
