/*
 * Turns a souvenir count into a delegation step, then reads the daily run count or the gold per
 * find from the list entry at that step. Both getters raise a step of -1 to 0 first, so a player
 * below the first threshold gets the first entry. A list too short for the step gives 0 through
 * EntryAt.
 */
#include "data/DelegetCFG.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

void DelegetCFGDataAsset::Describe(engine::Fields<DelegetCFGDataAsset>& f) {
    using D = DelegetCFGDataAsset;
    f.Field("criticalLevelID", &D::criticalLevelID);
    f.Field("criticalDeletegetCount", &D::criticalDeletegetCount);
    f.Field("unlockNeedSouvenirCount", &D::unlockNeedSouvenirCount);
    f.Field("ezGamePreGolds", &D::ezGamePreGolds);
    f.Field("ezGameMaxCount", &D::ezGameMaxCount);
    f.Field("hardGamePreGolds", &D::hardGamePreGolds);
    f.Field("hardGameMaxCount", &D::hardGameMaxCount);
    f.Field("seeAdToUnlockVIPCount", &D::seeAdToUnlockVIPCount);
    f.Field("delegetFlashTimeCount", &D::delegetFlashTimeCount);
    f.Field("sendFreeAdCardNeedSeeAdCount", &D::sendFreeAdCardNeedSeeAdCount);
    f.Field("onceGiveFreeAdCount", &D::onceGiveFreeAdCount);
    f.Field("vipSouGoldPrecentage", &D::vipSouGoldPrecentage);
}

namespace {

int EntryAt(const std::vector<int>& list, int step, const char* what) {
    // A negative step would turn into a huge size_t and end in the error path as well.
    if (static_cast<size_t>(step) < list.size()) return list[step];
    engine::Log::Error(std::string("DelegetCFGDataAsset: ") + what + " has no entry for step " +
                       std::to_string(step));
    return 0;
}

}  // namespace

int DelegetCFGDataAsset::GetUnlockDelegationIDFromSouvenirCount(int nowUnlockSouCount) const {
    // With thresholds 0, 5 and 10, a count of 7 reaches two of them and gives step 1; a count of
    // exactly 10 gives step 2.
    auto reached = std::count_if(unlockNeedSouvenirCount.begin(), unlockNeedSouvenirCount.end(),
                                 [&](int need) { return need <= nowUnlockSouCount; });
    return static_cast<int>(reached) - 1;
}

int DelegetCFGDataAsset::GetDeleGetCount(int nowLockDeleLevelID) const {
    // The argument is compared with the souvenir thresholds, so callers must pass a souvenir
    // count, not a level id.
    int step = std::max(0, GetUnlockDelegationIDFromSouvenirCount(nowLockDeleLevelID));
    engine::Log::Info("_x::::" + std::to_string(step) +
                      "now::" + std::to_string(nowLockDeleLevelID));
    return EntryAt(criticalDeletegetCount, step, "criticalDeletegetCount");
}

int DelegetCFGDataAsset::GetDelegetPreGold(bool isHard, int nowUnlockSouCount) const {
    int step = std::max(0, GetUnlockDelegationIDFromSouvenirCount(nowUnlockSouCount));
    engine::Log::Info("_x:" + std::to_string(step));
    engine::Log::Info(std::to_string(nowUnlockSouCount));
    // Only the chosen grade's list is read, so a missing entry in the other one is not logged.
    return isHard ? EntryAt(hardGamePreGolds, step, "hardGamePreGolds")
                  : EntryAt(ezGamePreGolds, step, "ezGamePreGolds");
}
