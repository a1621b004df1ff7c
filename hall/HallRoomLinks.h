#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"

class HallWindowBase;

// The calls the hall service makes into parts it cannot name: the guide,
// the theater list and the economy's windows stand beside the hall's floor,
// and the top bar, the icons, the pages and the sign-in icon are their own
// components. Each owner sets its entries (the game's start-up, or a test);
// an unset entry is skipped, and a query answers the default written beside it.
struct HallRoomLinks {
    // The new-player guide (NewGuideMgr): present, and StartGuide(navId, end).
    std::function<bool()> guidePresent;  // unset: no guide
    std::function<void(int navId, std::function<void()> callBack)> startGuide;

    // The top bar (PlayerInfoService).
    std::function<void(int coldcount, std::function<void()> updateAction, bool isPlayAudio)>
        changeGoldCount;
    std::function<void(int coldcount, int, bool)> changePhysicalStrengthCount;
    std::function<void(int count)> addPS;
    std::function<void(engine::Vec3 position)> flashGoldValue;
    std::function<void(engine::Vec3 position)> flashPSVlaue;
    std::function<int()> maxPSCount;  // unset: 12
    std::function<void()> killBill;

    // Icons: VipIconService, IconPosInfoService, FreeAdGiftIcon, DailySignInIcon.
    std::function<void()> vipIconInit;
    std::function<void()> iconPosInit;
    std::function<void()> iconPosFlash;
    std::function<void()> freeAdGiftInit;
    std::function<void()> freeAdGiftFlash;
    std::function<void()> signInIconInit;

    // Pages: ChooseLevelsService, EconomicAreaService, HallRoomTheaterTurn.
    std::function<void()> chooseLevelsInit;
    std::function<void()> economicAreaInit;
    std::function<void(bool)> showRecutAndPur;
    std::function<void(bool)> showDelegation;
    std::function<void()> showDelegationAfterUnlock;
    std::function<void()> theaterTurnOn;  // unset: the scene has no theater switch
    std::function<void()> theaterTurnOff;

    // The theater list (TheaterLevelsService): Init's (more places open than
    // before, count), and FlashTime.
    std::function<std::pair<bool, int>()> theaterLevelsInit;  // unset: (false, 0)
    std::function<void()> theaterFlashTime;

    // The economy's windows, as the factory made them: OrderWindow's
    // AddOrderCountOutSide and DelegationWindow's SetRemainingDelegationTimes.
    std::function<void(HallWindowBase& orderWindow, int addCount)> addOrderCountOutSide;
    std::function<void(HallWindowBase& delegationWindow)> setRemainingDelegationTimes;
};
