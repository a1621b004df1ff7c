#include "data/SignInCFG.h"

#include "engine/core/Log.h"

const SignInTurnData* SignInCFGDataAsset::GetTurnInfo(int turn) const {
    if (turnInfo.empty()) {
        engine::Log::Error("CFGMISS!!!");
        return nullptr;
    }
    if (turn < 0 || turn >= static_cast<int>(turnInfo.size())) return &turnInfo.back();
    return &turnInfo[turn];
}
