#pragma once

#include <functional>
#include <utility>

class HallWindowBase;
namespace engine {
class Behaviour;
}

// The calls the hall service makes into parts that stand beside the hall's
// floor: the guide, the theater list and the economy's windows. The game's
// start-up sets them (or a test); an unset entry is skipped, and a query
// answers the default written beside it.
struct HallRoomLinks {
    // The new-player guide (NewGuideMgr): present, and StartGuide(navId, end).
    std::function<bool()> guidePresent;  // unset: no guide
    std::function<void(int navId, std::function<void()> callBack)> startGuide;

    // The theater list (TheaterLevelsService): Init's (more places open than
    // before, count), and FlashTime.
    std::function<std::pair<bool, int>()> theaterLevelsInit;  // unset: (false, 0)
    std::function<void()> theaterFlashTime;

    // The economy's windows, as the factory made them: OrderWindow's
    // AddOrderCountOutSide and DelegationWindow's SetRemainingDelegationTimes.
    std::function<void(HallWindowBase& orderWindow, int addCount)> addOrderCountOutSide;
    std::function<void(HallWindowBase& delegationWindow)> setRemainingDelegationTimes;
    // For a city tile: GetRewardWindow's Init(tile), and OrderWindow's
    // FlashAllOrdes_Public (the first unlock's order-refresh offer).
    std::function<void(HallWindowBase& rewardWindow, engine::Behaviour& tile)> rewardWindowInit;
    std::function<void(HallWindowBase& orderWindow)> flashAllOrders;
};
