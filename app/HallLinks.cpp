#include "app/HallLinks.h"

#include <utility>

#include "economy/DelegationWindow.h"
#include "economy/GetRewardWindow.h"
#include "economy/OrderWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "guide/NewGuideMgr.h"
#include "hall/HallRoomService.h"
#include "theater/TheaterLevelsService.h"

namespace {

// A window the factory made from a template whose component is not the
// expected class: a content fault, logged, the call skipped.
template <class T>
T* As(HallWindowBase& window, const char* what) {
    auto* typed = dynamic_cast<T*>(&window);
    if (!typed) engine::Log::Error(std::string("HallLinks: 窗口不是") + what);
    return typed;
}

}  // namespace

void ConnectHallLinks() {
    HallRoomLinks& l = HallRoomService::links;
    l.guidePresent = [] { return NewGuideMgr::Instance() != nullptr; };
    l.startGuide = [](int navId, std::function<void()> callBack) {
        if (NewGuideMgr* guide = NewGuideMgr::Instance())
            guide->StartGuide(navId, std::move(callBack));
    };
    l.theaterLevelsInit = []() -> std::pair<bool, int> {
        auto* list = engine::FindObjectOfType<TheaterLevelsService>();
        return list ? list->Init() : std::pair{false, 0};
    };
    l.theaterFlashTime = [] {
        if (auto* list = engine::FindObjectOfType<TheaterLevelsService>()) list->FlashTime();
    };
    l.addOrderCountOutSide = [](HallWindowBase& window, int addCount) {
        if (auto* orders = As<OrderWindow>(window, "OrderWindow"))
            orders->AddOrderCountOutSide(addCount);
    };
    l.setRemainingDelegationTimes = [](HallWindowBase& window) {
        if (auto* board = As<DelegationWindow>(window, "DelegationWindow"))
            board->SetRemainingDelegationTimes();
    };
    l.rewardWindowInit = [](HallWindowBase& window, engine::Behaviour& tile) {
        if (auto* box = As<GetRewardWindow>(window, "GetRewardWindow")) box->Init(&tile);
    };
    l.flashAllOrders = [](HallWindowBase& window) {
        if (auto* orders = As<OrderWindow>(window, "OrderWindow")) orders->FlashAllOrdes_Public();
    };
}
