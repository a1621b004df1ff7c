#pragma once

#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// Delegation, VIP and ad settings. The per-step lists are indexed by the
// delegation step that the player's total souvenir count has reached.
class DelegetCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<DelegetCFGDataAsset>& f);

    // The step reached: how many thresholds are at most the count, minus 1
    // (-1 when none is reached).
    int GetUnlockDelegationIDFromSouvenirCount(int nowUnlockSouCount) const;
    // Delegations per day at the step of that souvenir count; 0, after an
    // error log, when the list has no entry for the step.
    int GetDeleGetCount(int nowLockDeleLevelID) const;
    // Gold per found item at the step of that souvenir count; 0, after an
    // error log, when the list has no entry for the step.
    int GetDelegetPreGold(bool isHard, int nowUnlockSouCount) const;
    int GetDelegetMaxCount(bool isHard) const { return isHard ? hardGameMaxCount : ezGameMaxCount; }
    int GetSeeAdToUnlockVIPCount() const { return seeAdToUnlockVIPCount; }

    std::vector<int> criticalLevelID;  // kept in the table, not read
    std::vector<int> criticalDeletegetCount;
    std::vector<int> unlockNeedSouvenirCount;  // ascending
    std::vector<int> ezGamePreGolds;
    int ezGameMaxCount = 0;
    std::vector<int> hardGamePreGolds;
    int hardGameMaxCount = 0;
    int seeAdToUnlockVIPCount = 0;
    int delegetFlashTimeCount = 0;  // seconds
    int sendFreeAdCardNeedSeeAdCount = 0;
    int onceGiveFreeAdCount = 0;
    // A VIP is paid souvenir gold × (1 + share).
    float vipSouGoldPrecentage = 0;
};
