#pragma once

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// VIP state earned by watching rewarded ads (save member "vipDataAsset").
class VipDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<VipDataAsset>& f) {
        using V = VipDataAsset;
        f.Field("alreadySeeAdsCount", &V::alreadySeeAdsCount);
        f.Field("becameVIP", &V::becameVIP);
        f.Field("becameVIPAndClickOnceIntrouce", &V::becameVIPAndClickOnceIntrouce);
        f.Field("isGetUnclaimedTili", &V::isGetUnclaimedTili);
        f.Field("seeAdToSendFreeCount", &V::seeAdToSendFreeCount);
    }

    int alreadySeeAdsCount = 0;
    bool becameVIP = false;
    bool becameVIPAndClickOnceIntrouce = false;
    bool isGetUnclaimedTili = false;
    int seeAdToSendFreeCount = 0;  // a VIP's ads towards the next free-ad cards
};
