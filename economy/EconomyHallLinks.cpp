#include "economy/EconomyHallLinks.h"

#include <cstdlib>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "level/windows/HallRoomWindowFactory.h"

namespace {

constexpr int kGoldShortTip = 20000;

PlayerDataAsset* Player() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PlayerDataAsset : nullptr;
}

}  // namespace

void EconomyHall::ChangeGold(int delta, std::function<void()> onUpdate, bool playAudio) {
    if (links.changeGold) return links.changeGold(delta, std::move(onUpdate), playAudio);
    PlayerDataAsset* player = Player();
    if (!player) {
        engine::Log::Error("EconomyHall: 没有存档，金币未变");
        return;
    }
    if (delta <= 0 && std::abs(static_cast<long long>(delta)) > player->goldCount) {
        HallRoomWindowFactory::ShowTips(kGoldShortTip);
        return;
    }
    player->AddGoldCount(delta);
    if (onUpdate) onUpdate();
}

bool EconomyHall::DetermineGoldsIsEnough(int cost) {
    if (links.determineGoldsIsEnough) return links.determineGoldsIsEnough(cost);
    const PlayerDataAsset* player = Player();
    return player && player->goldCount >= std::abs(static_cast<long long>(cost));
}

void EconomyHall::StartWareHourseGuide() {
    if (links.startWareHourseGuide) links.startWareHourseGuide();
}

int EconomyHall::ShownGold() {
    if (links.shownGold) return links.shownGold();
    const PlayerDataAsset* player = Player();
    return player ? player->goldCount : 0;
}

std::string EconomyHall::GoldText() {
    return links.goldText ? links.goldText() : std::to_string(ShownGold());
}

void EconomyHall::FlashGoldValue(engine::Vec3 from) {
    if (links.flashGoldValue) links.flashGoldValue(from);
}

engine::Vec2 EconomyHall::CanvasSize() {
    return links.canvasSize ? links.canvasSize() : engine::Vec2{1080, 1920};
}

engine::SpritePtr EconomyHall::CityBg(int cityID) {
    return links.cityBg ? links.cityBg(cityID) : nullptr;
}

int EconomyHall::OrderHeadSpritesCount() {
    return links.orderHeadSpritesCount ? links.orderHeadSpritesCount() : 0;
}

engine::SpritePtr EconomyHall::OrderHeadSprite(int headID) {
    return links.orderHeadSprite ? links.orderHeadSprite(headID) : nullptr;
}

int EconomyHall::CityTilesCount() {
    return links.cityTilesCount ? links.cityTilesCount() : 0;
}

void EconomyHall::GoToCity(int cityID) {
    if (links.goToCity) links.goToCity(cityID);
}
