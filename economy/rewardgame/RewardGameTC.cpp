/*
 * Holds the panel's parts and its bet multiplier, which OnCreate reads from the city
 * configuration; GetNowLevelBet gives the default before that.
 */
#include "economy/rewardgame/RewardGameTC.h"

#include "data/CFGMananger.h"
#include "data/CityCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void RewardGameTC::Describe(engine::Fields<RewardGameTC>& f) {
    f.Field("paiControl", &RewardGameTC::paiControl);
    f.Field("rewardControl", &RewardGameTC::rewardControl);
    f.Field("btnControl", &RewardGameTC::btnControl);
}

void RewardGameTC::OnCreate() {
    const CFGMananger* cfg = CFGMananger::Instance();
    const CityCFGDataAsset* cities = cfg ? cfg->GetGameCFG<CityCFGDataAsset>() : nullptr;
    // Without the configuration nowLevelBet keeps its initial 1, so a multiplication by it changes
    // nothing.
    if (!cities) {
        engine::Log::Error("RewardGameTC: 没有城市配置，倍数为1");
        return;
    }
    nowLevelBet = cities->GetIncentiveGameMultiple();
}

QV_COMPONENT(RewardGameTC);
