/*
 * Works out souvenir gold in two capped steps, the base payment and a VIP's share of it, which
 * Total adds up.
 */
#include "level/SouvenirGold.h"

#include <algorithm>
#include <cmath>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DelegetCFG.h"

namespace SouvenirGold {

int Paid(int cost) {
    return std::clamp(cost, 0, kMaxSouvenirGold);
}

float VipShare() {
    DataManager* data = DataManager::Instance();
    if (!data || !data->localSaveStruct.vipDataAsset.BecameVIP()) return 0;
    CFGMananger* cfg = CFGMananger::Instance();
    auto* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    return table ? table->vipSouGoldPrecentage : 0.0f;
}

int VipExtra(int paid) {
    // A share of 0.5 on 101 paid gives 50.5, floored to 50.
    const double extra = std::floor(static_cast<double>(VipShare()) * paid);
    // A NaN or negative share pays nothing; a huge one pays the cap.
    if (!(extra > 0)) return 0;
    // Capped before the cast, since converting a double beyond int's range is undefined.
    return static_cast<int>(std::min<double>(extra, kMaxSouvenirGold));
}

int Total(int cost) {
    const int paid = Paid(cost);
    // The share is taken of the clamped amount, so the total stays within 2,000,000.
    return paid + VipExtra(paid);
}

}  // namespace SouvenirGold
