#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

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

    // order board
    std::function<engine::SpritePtr(int headID)> orderHeadSprite;
    // The city map's tiles (ChooseLevelsService), and going to one of them
    // from the board: the map page shows, then the city's level choice
    // opens when its content is on the device, or the map scrolls to its
    // tile when it still has to be downloaded.
    std::function<int()> cityTilesCount;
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

    // order board
    static engine::SpritePtr OrderHeadSprite(int headID);
    static int CityTilesCount();
    static void GoToCity(int cityID);
};
