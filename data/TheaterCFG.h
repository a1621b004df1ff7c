#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One theater place; row i is theater scene id 100 + i. The name is
// rewritten from the current language whenever it is set.
class TheaterCFG {
public:
    static void Describe(engine::Fields<TheaterCFG>& f);

    int theaterID = 0;
    std::string theaterName;
    int theaterUnLockSouvenirCount = 0;  // over all cities
    int theaterColdingTime = 0;          // seconds of rest after each entry
    int theaterPassRewardGold = 0;
    bool theaterIsOpen = false;  // false: announced, not playable yet
    std::string theaterIconName;
};

class TheaterCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<TheaterCFGDataAsset>& f);

    // The pass reward of theater scene levelID (row levelID - 100); 0, after
    // an error line, when the table has no such row.
    int GetPassRewardCoin(int levelID) const;

    std::vector<TheaterCFG> theaterCFGs;
};
