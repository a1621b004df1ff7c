#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Draw weights of the orders of one order level.
class OrderFlashProbabilityCFG {
public:
    static void Describe(engine::Fields<OrderFlashProbabilityCFG>& f);

    int _orderLevel = 0;
    // Next level, current level, previous level.
    std::vector<float> _cityProbability;
    // Single, mixed.
    std::vector<float> _mixAndSingleProbability;
};

class OrderFlashProbabilityCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<OrderFlashProbabilityCFGDataAsset>& f);

    std::vector<OrderFlashProbabilityCFG> _flashProbability;  // position = order level
};
