#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

enum class GoodFingerAddType : int { Accumulate = 0, Total = 1, Other = 2 };

// One good-review level of the order board.
class GoodFingerCountCFG {
public:
    static void Describe(engine::Fields<GoodFingerCountCFG>& f);

    int _goodFingerCount = 0;  // reviews needed
    int _addOrderCount = 0;    // order slots added
};

class GoodFingerCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<GoodFingerCFGDataAsset>& f);

    int _curFingerCountLevle = 0;
    std::vector<GoodFingerCountCFG> _fingerCfgs;  // row k: level k
    float _goodFingerProbability = 0;
    GoodFingerAddType _goodFingerAddType = GoodFingerAddType::Accumulate;
};
