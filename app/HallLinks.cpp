/*
 * Fills the callback tables through which the hall, the economy's windows and the guide reach each
 * other. RunGame connects them once before any scene loads, so the callbacks look up the hall, the
 * guide and the sprite factory when they are called, not when they are connected. A scene change
 * therefore needs no reconnecting. Where the object looked up is absent, a callback does nothing
 * or returns a neutral value such as false, 0 or null, and some log an error.
 */
#include "app/HallLinks.h"

#include <utility>
#include <vector>

#include "economy/EconomyHallLinks.h"
#include "economy/citybox/GetRewardWindow.h"
#include "economy/delegation/DelegationWindow.h"
#include "economy/orders/OrderWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "guide/NewGuideMgr.h"
#include "hall/map/LevelChooseWindow.h"
#include "hall/map/LevleModuelService.h"
#include "hall/room/HallCanvasSize.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/HallRoomSpriteFactory.h"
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

// Null without a hall and also when the hall's handle is empty, so callers have one test to make
// for both.
PlayerInfoService* PlayerInfo() {
    HallRoomService* hall = HallRoomService::Instance();
    return hall ? hall->_PlayerInfoService.Get() : nullptr;
}

bool GuidePresent() {
    return NewGuideMgr::Instance() != nullptr;
}

// Without a guide, end is dropped and never called. A caller whose next step hangs on end has to
// ask guidePresent first.
void StartGuide(int navId, std::function<void()> end) {
    if (NewGuideMgr* guide = NewGuideMgr::Instance()) guide->StartGuide(navId, std::move(end));
}

// Takes cityID as an index into the map's tile list and does not compare it with the tile's
// _cityID. With 5 tiles, 4 gives the last one, while 5 and -1 give null. Null also stands for no
// hall, no map or an empty handle in the list.
LevleModuelService* Tile(int cityID) {
    HallRoomService* hall = HallRoomService::Instance();
    ChooseLevelsService* map = hall ? hall->_ChooseLevelsService.Get() : nullptr;
    if (!map || cityID < 0) return nullptr;
    const auto& tiles = map->GetLevelMoudleServices();
    return static_cast<size_t>(cityID) < tiles.size() ? tiles[static_cast<size_t>(cityID)].Get()
                                                      : nullptr;
}

// The economy hands tiles back as plain behaviours, and this recovers their class. On a wrong
// class the callers fall back to "no reward", no action or city -1.
LevleModuelService* AsTile(engine::Behaviour& tile) {
    auto* typed = dynamic_cast<LevleModuelService*>(&tile);
    if (!typed) engine::Log::Error("HallLinks: 不是城市图块");
    return typed;
}

void ConnectDelegationAndRewardLinks(EconomyHallLinks& e) {
    e.guidePresent = GuidePresent;
    e.startGuide = StartGuide;
    // Without a hall every cost counts as too high, even 0, so the answer is no rather than a
    // spend that nothing would book.
    e.determinePhysicalStrengthIsEnough = [](int cost) {
        HallRoomService* hall = HallRoomService::Instance();
        return hall && hall->DeterminePhysicalStrengthIsEnough(cost);
    };
    e.changePhysicalStrength = [](int delta) {
        if (HallRoomService* hall = HallRoomService::Instance())
            hall->ChangePhysicalStrength(delta);
    };
    // 12 stands in for the maximum while there is no hall to ask.
    e.psMaxCount = [] {
        HallRoomService* hall = HallRoomService::Instance();
        return hall ? hall->GetPSMaxCount() : 12;
    };
    e.flashPSValue = [](engine::Vec3 from) {
        if (PlayerInfoService* info = PlayerInfo()) info->FlashPSVlaue(from);
    };
    e.setPSEffectEnd = [](engine::Vec3 to) {
        if (PlayerInfoService* info = PlayerInfo()) info->SetCustomEndPostion(to);
    };
    e.setPSEffectEndDefault = [] {
        if (PlayerInfoService* info = PlayerInfo()) info->SetEffectEndPostionDefault();
    };
    // Returns 0 when there is no player info, and the listener is then discarded. Otherwise the id
    // comes from that object's own event and is what removePSAdListener needs to take the listener
    // off again.
    e.addPSAdListener = [](std::function<void()> listener) -> uint64_t {
        PlayerInfoService* info = PlayerInfo();
        return info ? info->OnViewAddPSAD.Add(std::move(listener)) : 0;
    };
    e.removePSAdListener = [](uint64_t id) {
        if (PlayerInfoService* info = PlayerInfo()) info->OnViewAddPSAD.Remove(id);
    };
    e.orderHeadSprite = [](int id) -> engine::SpritePtr {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        return sprites ? sprites->GetOrderHeadSprite(id) : nullptr;
    };
    e.cityTileCount = [] {
        HallRoomService* hall = HallRoomService::Instance();
        ChooseLevelsService* map = hall ? hall->_ChooseLevelsService.Get() : nullptr;
        return map ? static_cast<int>(map->GetLevelMoudleServices().size()) : 0;
    };
    // Both callbacks go to the tile's loader, which decides between them. Without a tile or a
    // loader neither is called and only the error is logged, so a caller must not count on an
    // answer.
    e.checkCityContent = [](int cityID, std::function<void()> notDownload,
                            std::function<void()> needDownload) {
        LevleModuelService* tile = Tile(cityID);
        LevleAssetDownLoader* loader = tile ? tile->_DownLoader.Get() : nullptr;
        if (loader)
            loader->CheckModuleState(std::move(notDownload), std::move(needDownload));
        else
            engine::Log::Error("HallLinks: 城市" + std::to_string(cityID) + "没有下载器");
    };
    e.tileCanGetReward = [](engine::Behaviour& tile) {
        LevleModuelService* t = AsTile(tile);
        return t && t->IsCanGetReward();
    };
    // Sets the state without asking whether a reward is due; that question is tileCanGetReward's.
    e.tileReceiveReward = [](engine::Behaviour& tile) {
        if (LevleModuelService* t = AsTile(tile)) t->ChangeRewardState(RewardBoxState::Receive);
    };
    // -1 is outside the range Tile accepts, so passing it on to checkCityContent or goToCity ends
    // in a logged error and not in some other city.
    e.tileCityID = [](engine::Behaviour& tile) {
        LevleModuelService* t = AsTile(tile);
        return t ? t->_cityID : -1;
    };
    e.changeRecuritmentCount = [](int count) {
        if (HallRoomService* hall = HallRoomService::Instance())
            hall->ChangeRecuritmentCount(count);
    };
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
    // Reads the label itself, so it gives the text as displayed, where shownGold gives the number.
    // A missing label and an empty one both yield an empty string.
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
    ConnectDelegationAndRewardLinks(e);
    // Takes the player to a city on the map. The hall and the loader are checked before anything
    // moves, so a city without a loader leaves the player where they are. The hall then goes to
    // the choose area, and the loader's answer picks the last step: open the city's level window,
    // or bring the map to that city.
    e.goToCity = [](int cityID) {
        HallRoomService* hall = HallRoomService::Instance();
        LevleModuelService* tile = Tile(cityID);
        LevleAssetDownLoader* loader = tile ? tile->_DownLoader.Get() : nullptr;
        if (!hall || !loader) {
            engine::Log::Error("HallLinks: 城市" + std::to_string(cityID) + "没有下载器");
            return;
        }
        hall->DirectGoToChooseArea();
        // Kept as a handle and tested again in the callback, because the loader may answer after
        // this function has returned and the map could be gone by then. For the same reason the
        // callbacks copy cityID and capture nothing by reference.
        engine::Handle<ChooseLevelsService> map(hall->_ChooseLevelsService.Get());
        loader->CheckModuleState(
            [cityID] {
                HallRoomWindowFactory* f = HallRoomWindowFactory::Instance();
                if (LevelChooseWindow* choose =
                        f ? f->GetLevelChooseWindow<LevelChooseWindow>() : nullptr)
                    choose->OpenWinow(cityID);
            },
            [map, cityID] {
                if (ChooseLevelsService* m = map.Get())
                    if (ChooseLevelSvrollViewHelper* helper = m->_LevelSvrollViewHelper.Get())
                        helper->PositionFingerCity(cityID);
            });
    };
}

}  // namespace

void ConnectHallLinks() {
    ConnectEconomyLinks();
    HallRoomLinks& l = HallRoomService::links;
    l.guidePresent = GuidePresent;
    l.startGuide = StartGuide;
    // The list is searched for in the scene on each call. Without one the result is {false, 0}, so
    // the caller can tell a missing list by the first value.
    l.theaterLevelsInit = []() -> std::pair<bool, int> {
        auto* list = engine::FindObjectOfType<TheaterLevelsService>();
        return list ? list->Init() : std::pair{false, 0};
    };
    l.theaterFlashTime = [] {
        if (auto* list = engine::FindObjectOfType<TheaterLevelsService>()) list->FlashTime();
    };
    TheaterItem::SetSpriteSource([](std::string_view iconName) -> engine::SpritePtr {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        return sprites ? sprites->GetTheaterSprite(iconName) : nullptr;
    });
    // The hall passes its windows by their base class, and the cast to the economy's class happens
    // here. If it fails, the order count stays as it was.
    l.addOrderCountOutSide = [](HallWindowBase& window, int addCount) {
        if (auto* orders = As<OrderWindow>(window, "OrderWindow"))
            orders->AddOrderCountOutSide(addCount);
    };
    l.setRemainingDelegationTimes = [](HallWindowBase& window) {
        if (auto* board = As<DelegationWindow>(window, "DelegationWindow"))
            board->SetRemainingDelegationTimes();
    };
    // The tile is passed on as a plain behaviour, without a check of its class; only the window is
    // cast.
    l.rewardWindowInit = [](HallWindowBase& window, engine::Behaviour& tile) {
        if (auto* box = As<GetRewardWindow>(window, "GetRewardWindow")) box->Init(&tile);
    };
    l.flashAllOrders = [](HallWindowBase& window) {
        if (auto* orders = As<OrderWindow>(window, "OrderWindow")) orders->FlashAllOrdes_Public();
    };
    // Collects the lock nodes of a city by comparing _cityID, unlike Tile, which goes by position.
    // Several tiles may match: with ids 2, 5, 5 a request for 5 returns up to two locks, as a tile
    // without a lock object is passed over. The list is empty without a hall or a map. It holds
    // raw node pointers, so it is meant for use at once, not for keeping.
    NewGuideMgr::SetCityLockSource([](int cityID) {
        std::vector<engine::Node*> locks;
        HallRoomService* hall = HallRoomService::Instance();
        ChooseLevelsService* map = hall ? hall->_ChooseLevelsService.Get() : nullptr;
        if (!map) return locks;
        for (const auto& h : map->GetLevelMoudleServices())
            if (LevleModuelService* tile = h.Get())
                if (tile->_cityID == cityID)
                    if (engine::Node* lock = tile->_lockObj.Get()) locks.push_back(lock);
        return locks;
    });
}
