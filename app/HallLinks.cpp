#include "app/HallLinks.h"

#include <utility>

#include "economy/DelegationWindow.h"
#include "economy/EconomyHallLinks.h"
#include "economy/GetRewardWindow.h"
#include "economy/OrderWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "guide/NewGuideMgr.h"
#include "hall/HallCanvasSize.h"
#include "hall/HallRoomService.h"
#include "hall/HallRoomSpriteFactory.h"
#include "hall/LevelChooseWindow.h"
#include "hall/LevleModuelService.h"
#include "level/windows/HallRoomWindowFactory.h"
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

PlayerInfoService* PlayerInfo() {
    HallRoomService* hall = HallRoomService::Instance();
    return hall ? hall->_PlayerInfoService.Get() : nullptr;
}

ChooseLevelsService* CityMap() {
    HallRoomService* hall = HallRoomService::Instance();
    return hall ? hall->_ChooseLevelsService.Get() : nullptr;
}

void ConnectEconomyLinks() {
    EconomyHallLinks& e = EconomyHall::links;
    // Without a hall the economy falls back on the save itself.
    e.changeGold = [](int delta, std::function<void()> onUpdate, bool playAudio) {
        if (HallRoomService* hall = HallRoomService::Instance())
            hall->ChangeGold(delta, std::move(onUpdate), playAudio);
    };
    e.determineGoldsIsEnough = [](int cost) {
        HallRoomService* hall = HallRoomService::Instance();
        return hall && hall->DetermineGoldsIsEnough(cost);
    };
    e.startWareHourseGuide = [] {
        if (HallRoomService* hall = HallRoomService::Instance()) hall->StartWareHourseGuide();
    };
    e.shownGold = [] {
        PlayerInfoService* info = PlayerInfo();
        return info ? info->_curshowGoldCount : 0;
    };
    e.goldText = [] {
        PlayerInfoService* info = PlayerInfo();
        engine::Text* text = info ? info->_goldCount.Get() : nullptr;
        return text ? text->GetText() : std::string();
    };
    e.flashGoldValue = [](engine::Vec3 from) {
        if (PlayerInfoService* info = PlayerInfo()) info->FlashGoldValue(from);
    };
    e.canvasSize = [] { return HallCanvasSize::GetCavasSize(); };
    e.cityBg = [](int cityID) -> engine::SpritePtr {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        return sprites ? sprites->GetCityBg(cityID) : nullptr;
    };
    e.orderHeadSpritesCount = [] {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        return sprites ? sprites->GetOrderHeadSpritesCount() : 0;
    };
    e.orderHeadSprite = [](int headID) -> engine::SpritePtr {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        return sprites ? sprites->GetOrderHeadSprite(headID) : nullptr;
    };
    e.cityTilesCount = [] {
        ChooseLevelsService* map = CityMap();
        return map ? static_cast<int>(map->GetLevelMoudleServices().size()) : 0;
    };
    e.goToCity = [](int cityID) {
        HallRoomService* hall = HallRoomService::Instance();
        ChooseLevelsService* map = CityMap();
        if (!hall || !map) return;
        hall->DirectGoToChooseArea();
        const auto& tiles = map->GetLevelMoudleServices();
        LevleModuelService* tile = cityID >= 0 && static_cast<size_t>(cityID) < tiles.size()
                                       ? tiles[cityID].Get()
                                       : nullptr;
        LevleAssetDownLoader* loader = tile ? tile->_DownLoader.Get() : nullptr;
        if (!loader) {
            engine::Log::Error("HallLinks: 城市 " + std::to_string(cityID) + " 没有地块");
            return;
        }
        engine::Handle<ChooseLevelsService> m(map);
        loader->CheckModuleState(
            [cityID] {
                HallRoomWindowFactory* f = HallRoomWindowFactory::Instance();
                if (LevelChooseWindow* choose =
                        f ? f->GetLevelChooseWindow<LevelChooseWindow>() : nullptr)
                    choose->OpenWinow(cityID);
            },
            [m, cityID] {
                if (ChooseLevelsService* s = m.Get())
                    if (ChooseLevelSvrollViewHelper* helper = s->_LevelSvrollViewHelper.Get())
                        helper->PositionFingerCity(cityID);
            });
    };
}

}  // namespace

void ConnectHallLinks() {
    ConnectEconomyLinks();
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
