/*
 * Binds the sign-in tables to their data keys and finds a turn's rewards, with an index outside
 * the table answered by its last row.
 */
#include "data/SignInCFG.h"

#include "engine/core/Log.h"

void SignInDayInfo::Describe(engine::Fields<SignInDayInfo>& f) {
    f.Field("dayInfo", &SignInDayInfo::dayInfo);
}

void SignInTurnData::Describe(engine::Fields<SignInTurnData>& f) {
    f.Field("rewardType", &SignInTurnData::rewardType);
    f.Field("rewardCount", &SignInTurnData::rewardCount);
}

void SignInCFGDataAsset::Describe(engine::Fields<SignInCFGDataAsset>& f) {
    f.Field("day6List", &SignInCFGDataAsset::day6List);
    f.Field("day7List", &SignInCFGDataAsset::day7List);
    f.Field("turnInfo", &SignInCFGDataAsset::turnInfo);
}

const SignInTurnData* SignInCFGDataAsset::GetTurnInfo(int turn) const {
    if (turnInfo.empty()) {
        engine::Log::Error("CFGMISS!!!");
        return nullptr;
    }
    // With three rows, turn 1 gives row 1, while 3 and -1 both give row 2.
    if (turn < 0 || turn >= static_cast<int>(turnInfo.size())) return &turnInfo.back();
    return &turnInfo[turn];
}
