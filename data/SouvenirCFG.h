#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One souvenir, the reward of one task. The four texts are rewritten from
// the current language whenever it is set.
class SouvenirCFG {
public:
    static void Describe(engine::Fields<SouvenirCFG>& f);

    int souvenirID = 0;  // absolute id: relative 0..14 + city id × 15
    std::string souvenirName;
    std::string souvenirDescription;
    std::string souvenirTips;    // finish hint
    std::string triggerInfo;     // trigger hint; "0": the task has no giver
    int cityBelongSouvenir = 0;  // city id
    int souvenirCost = 0;        // gold paid when taken
};

class SouvenirCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<SouvenirCFGDataAsset>& f);

    std::vector<SouvenirCFG> _SouvenirCfgs;  // position = absolute id
};
