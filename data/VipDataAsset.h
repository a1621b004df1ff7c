#pragma once

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// VIP state earned by watching rewarded ads (save member "vipDataAsset").
// Once VIP, every run of a configured number of ads earns free-ad cards.
class VipDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<VipDataAsset>& f);

    int AlreadySeeAdsCount() const { return alreadySeeAdsCount; }
    void SetAlreadySeeAdsCount(int value) { alreadySeeAdsCount = value; }
    void AddAlreadySeeAdsCount() { ++alreadySeeAdsCount; }
    bool BecameVIP() const { return becameVIP; }
    void SetBecameVIP(bool value) { becameVIP = value; }
    bool BecameVIPAndClickOnceIntrouce() const { return becameVIPAndClickOnceIntrouce; }
    void SetBecameVIPAndClickOnceIntrouce(bool value) { becameVIPAndClickOnceIntrouce = value; }
    bool IsGetUnclaimedTili() const { return isGetUnclaimedTili; }
    void SetIsGetUnclaimedTili(bool value) { isGetUnclaimedTili = value; }
    int SeeAdToSendFreeCount() const { return seeAdToSendFreeCount; }
    void SetSeeAdToSendFreeCount(int value) { seeAdToSendFreeCount = value; }

    // One more ad towards a VIP's next cards: the counter runs 0..need-1 and
    // wraps; true when the cards are due. Not a VIP: false, nothing changes.
    bool IsSendFreeAdCard(int needSeeCount);

    int alreadySeeAdsCount = 0;  // keeps counting after the player became VIP
    bool becameVIP = false;      // set once, never cleared
    bool becameVIPAndClickOnceIntrouce = false;
    bool isGetUnclaimedTili = false;
    int seeAdToSendFreeCount = 0;  // a VIP's ads towards the next free-ad cards
};
