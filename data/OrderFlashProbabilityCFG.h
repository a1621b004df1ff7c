#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Draw weights of the orders of one order level.
class OrderFlashProbabilityCFG {
public:
    static void Describe(engine::Fields<OrderFlashProbabilityCFG>& f) {
        using O = OrderFlashProbabilityCFG;
        f.Field("_orderLevel", &O::_orderLevel);
        f.Field("_cityProbability", &O::_cityProbability);
        f.Field("_mixAndSingleProbability", &O::_mixAndSingleProbability);
    }

    int _orderLevel = 0;
    // Next level, current level, previous level.
    std::vector<float> _cityProbability;
    // Single, mixed.
    std::vector<float> _mixAndSingleProbability;
};

class OrderFlashProbabilityCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<OrderFlashProbabilityCFGDataAsset>& f) {
        f.Field("_flashProbability", &OrderFlashProbabilityCFGDataAsset::_flashProbability);
    }

    std::vector<OrderFlashProbabilityCFG> _flashProbability;  // position = order level
};
