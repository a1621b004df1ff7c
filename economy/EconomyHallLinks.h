#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Behaviour;
}

// What the economy's windows need of the hall beside them: its gold and
// guide calls, its top bar, its canvas and its pictures. The game's start-up
// connects them to the hall (or a test does).
struct EconomyHallLinks {
    // HallRoomService::ChangeGold and DetermineGoldsIsEnough.
    std::function<void(int delta, std::function<void()> onUpdate, bool playAudio)> changeGold;
    std::function<bool(int cost)> determineGoldsIsEnough;
    std::function<void()> startWareHourseGuide;
    // The gold the top bar shows (PlayerInfoService::_curshowGoldCount), its
    // text, and the coin fly from a world position to it.
    std::function<int()> shownGold;
    std::function<std::string()> goldText;
    std::function<void(engine::Vec3 from)> flashGoldValue;
    std::function<engine::Vec2()> canvasSize;
    std::function<engine::SpritePtr(int cityID)> cityBg;
    // The number of customer pictures (HallRoomSpriteFactory).
    std::function<int()> orderHeadSpritesCount;

    // delegation and reward box
    // The new-player guide (NewGuideMgr): present, and StartGuide(navId, end).
    std::function<bool()> guidePresent;
    std::function<void(int navId, std::function<void()> end)> startGuide;
    // HallRoomService's stamina: DeterminePhysicalStrengthIsEnough,
    // ChangePhysicalStrength and GetPSMaxCount.
    std::function<bool(int cost)> determinePhysicalStrengthIsEnough;
    std::function<void(int delta)> changePhysicalStrength;
    std::function<int()> psMaxCount;
    // PlayerInfoService's stamina fly (FlashPSVlaue), its target
    // (SetCustomEndPostion, SetEffectEndPostionDefault), and its event after a
    // stamina ad (OnViewAddPSAD): add answers an id for remove.
    std::function<void(engine::Vec3 from)> flashPSValue;
    std::function<void(engine::Vec3 to)> setPSEffectEnd;
    std::function<void()> setPSEffectEndDefault;
    std::function<uint64_t(std::function<void()> listener)> addPSAdListener;
    std::function<void(uint64_t id)> removePSAdListener;
    // A customer picture by number (HallRoomSpriteFactory::GetOrderHeadSprite).
    std::function<engine::SpritePtr(int id)> orderHeadSprite;
    // The city map's tiles (ChooseLevelsService): how many, and the content
    // check of a tile's downloader (LevleAssetDownLoader::CheckModuleState).
    std::function<int()> cityTileCount;
    std::function<void(int cityID, std::function<void()> notDownload,
                       std::function<void()> needDownload)>
        checkCityContent;
    // A city tile (LevleModuelService): IsCanGetReward, ChangeRewardState
    // (Receive) and its city id.
    std::function<bool(engine::Behaviour& tile)> tileCanGetReward;
    std::function<void(engine::Behaviour& tile)> tileReceiveReward;
    std::function<int(engine::Behaviour& tile)> tileCityID;
    // HallRoomService::ChangeRecuritmentCount.
    std::function<void(int count)> changeRecuritmentCount;

    // order board: from an order to its city (the map page, then the city's
    // level choice when its content is on the device, else the map scrolls
    // to its tile).
    std::function<void(int cityID)> goToCity;
};

// The calls through the links. Unset, gold is tested and changed on the
// save itself (a debit past the gold held shows tip 20000 and changes
// nothing), the shown gold is the saved gold, the canvas is 1080 × 1920 and
// the rest does nothing.
class EconomyHall {
public:
    static inline EconomyHallLinks links;

    static void ChangeGold(int delta, std::function<void()> onUpdate, bool playAudio);
    static bool DetermineGoldsIsEnough(int cost);
    static void StartWareHourseGuide();
    static int ShownGold();
    static std::string GoldText();
    static void FlashGoldValue(engine::Vec3 from);
    static engine::Vec2 CanvasSize();
    static engine::SpritePtr CityBg(int cityID);
    static int OrderHeadSpritesCount();

    // delegation and reward box
    // Unset: no guide; stamina tested and spent on the save (a spend past it
    // shows tip 20001 and changes nothing), a maximum of 12; no fly effects;
    // a tile for every city, its content on the device; staff added on the
    // save; a tile that cannot pay, of city 0.
    static bool GuidePresent();
    static void StartGuide(int navId, std::function<void()> end);
    static bool DeterminePhysicalStrengthIsEnough(int cost);
    static void ChangePhysicalStrength(int delta);
    static int GetPSMaxCount();
    static void FlashPSVlaue(engine::Vec3 from);
    static void SetCustomEndPostion(engine::Vec3 to);
    static void SetEffectEndPostionDefault();
    // 0 when there is no event to join.
    static uint64_t AddPSAdListener(std::function<void()> listener);
    static void RemovePSAdListener(uint64_t id);
    static engine::SpritePtr GetOrderHeadSprite(int id);
    static int CityTileCount();
    static void CheckCityContent(int cityID, std::function<void()> notDownload,
                                 std::function<void()> needDownload);
    static bool TileCanGetReward(engine::Behaviour& tile);
    static void TileReceiveReward(engine::Behaviour& tile);
    static int TileCityID(engine::Behaviour& tile);
    static void ChangeRecuritmentCount(int count);

    // order board: from an order to its city.
    static void GoToCity(int cityID);
};
