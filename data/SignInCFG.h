#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One factor set of a sign-in day.
class SignInDayInfo {
public:
    static void Describe(engine::Fields<SignInDayInfo>& f);

    std::vector<int> dayInfo;
};

// The seven milestone rewards of one 30-day turn.
class SignInTurnData {
public:
    static void Describe(engine::Fields<SignInTurnData>& f);

    std::vector<int> rewardType;  // 0 gold, 1 stamina, 2 temporary staff, 3 orders
    std::vector<int> rewardCount;
};

class SignInCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<SignInCFGDataAsset>& f);

    // The turn's row; the last row when there is none that far; nullptr,
    // after the error log, when the table has no rows.
    const SignInTurnData* GetTurnInfo(int turn) const;

    std::vector<SignInDayInfo> day6List;  // six factors each
    std::vector<SignInDayInfo> day7List;  // seven factors each
    std::vector<SignInTurnData> turnInfo;
};
