#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One warehouse level; row i is level i.
class WareHourseCFG {
public:
    static void Describe(engine::Fields<WareHourseCFG>& f);

    int _wareHourseLevel = 0;  // as authored; rows are read by position
    int _warehouseCapacity = 0;
    int _UpgradeCost = 0;      // gold to raise it to the next level
    int _numberOfStuffed = 0;  // units the limited stuff-in may add beyond capacity
};

class WareHourseCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<WareHourseCFGDataAsset>& f);

    std::vector<WareHourseCFG> _wareHourseCfgs;
};
