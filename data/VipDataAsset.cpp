/*
 * Binds the VIP counters and flags to their save names, and counts a VIP's ads towards the next
 * free-ad cards.
 */
#include "data/VipDataAsset.h"

#include <string>

#include "engine/core/Log.h"

void VipDataAsset::Describe(engine::Fields<VipDataAsset>& f) {
    using V = VipDataAsset;
    f.Field("alreadySeeAdsCount", &V::alreadySeeAdsCount, engine::Count());
    f.Field("becameVIP", &V::becameVIP);
    f.Field("becameVIPAndClickOnceIntrouce", &V::becameVIPAndClickOnceIntrouce);
    f.Field("isGetUnclaimedTili", &V::isGetUnclaimedTili);
    f.Field("seeAdToSendFreeCount", &V::seeAdToSendFreeCount, engine::Count());
}

bool VipDataAsset::IsSendFreeAdCard(int needSeeCount) {
    if (!becameVIP) return false;
    if (needSeeCount < 1) {
        // An authored 0 would hand out cards for every ad.
        engine::Log::Warning("VipDataAsset: sendFreeAdCardNeedSeeAdCount is " +
                             std::to_string(needSeeCount) + "; no free-ad cards are granted");
        return false;
    }
    // With needSeeCount 3 and a stored 0, three calls give c = 1, 2, 3: the first two store c and
    // return false, the third stores 0 and returns true. A stored 7 gives c = 8, which also pays
    // once and restarts at 0, dropping the surplus.
    const int c = seeAdToSendFreeCount + 1;
    seeAdToSendFreeCount = c < needSeeCount ? c : 0;
    return c >= needSeeCount;
}
