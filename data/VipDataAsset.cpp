#include "data/VipDataAsset.h"

#include <string>

#include "engine/core/Log.h"

bool VipDataAsset::IsSendFreeAdCard(int needSeeCount) {
    if (!becameVIP) return false;
    if (needSeeCount < 1) {
        // An authored 0 would hand out cards for every ad.
        engine::Log::Warning("VipDataAsset: sendFreeAdCardNeedSeeAdCount is " +
                             std::to_string(needSeeCount) + "; no free-ad cards are granted");
        return false;
    }
    const int c = seeAdToSendFreeCount + 1;
    seeAdToSendFreeCount = c < needSeeCount ? c : 0;
    return c >= needSeeCount;
}
