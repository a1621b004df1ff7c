#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One city of the hall's map. The two names are rewritten from the current
// language whenever it is set.
class MapCFG {
public:
    static void Describe(engine::Fields<MapCFG>& f);

    int _mapID = 0;
    std::string _mapName;
    std::string _mapProvinceName;
    // Souvenirs at which the first node is reached and recruitment opens.
    int _unlockThreshold = 0;
    // Souvenirs of the second node.
    int _maxCount = 0;
};

class MapCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<MapCFGDataAsset>& f);

    std::vector<MapCFG> _mapCfgs;  // position = city id
};
