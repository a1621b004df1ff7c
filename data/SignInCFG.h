#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One factor set of a sign-in day.
class SignInDayInfo {
public:
    static void Describe(engine::Fields<SignInDayInfo>& f) {
        f.Field("dayInfo", &SignInDayInfo::dayInfo);
    }

    std::vector<int> dayInfo;
};

// The seven milestone rewards of one 30-day turn.
class SignInTurnData {
public:
    static void Describe(engine::Fields<SignInTurnData>& f) {
        f.Field("rewardType", &SignInTurnData::rewardType);
        f.Field("rewardCount", &SignInTurnData::rewardCount);
    }

    std::vector<int> rewardType;  // 0 gold, 1 stamina, 2 temporary staff, 3 orders
    std::vector<int> rewardCount;
};

class SignInCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<SignInCFGDataAsset>& f) {
        f.Field("day6List", &SignInCFGDataAsset::day6List);
        f.Field("day7List", &SignInCFGDataAsset::day7List);
        f.Field("turnInfo", &SignInCFGDataAsset::turnInfo);
    }

    // The turn's row; the last row when there is none that far; nullptr,
    // after the error log, when the table has no rows.
    const SignInTurnData* GetTurnInfo(int turn) const;

    std::vector<SignInDayInfo> day6List;  // six factors each
    std::vector<SignInDayInfo> day7List;  // seven factors each
    std::vector<SignInTurnData> turnInfo;
};
