/*
 * Gives economy code one set of calls into the hall. Each call goes to its entry in links when
 * that is set, and the link then takes over completely, checks included. Otherwise a fallback
 * answers: gold, stamina and recruits work directly on the save, queries return a fixed or empty
 * value, and purely visual calls do nothing.
 */
#include "economy/EconomyHallLinks.h"

#include <cstdlib>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "level/windows/HallRoomWindowFactory.h"

namespace {

constexpr int kGoldShortTip = 20000;
constexpr int kStaminaShortTip = 20001;
constexpr int kDefaultPSMax = 12;

// The pointer leads into the DataManager's own save; it is null while there is no manager, so each
// caller tests it.
LocalSaveStruct* Save() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct : nullptr;
}

PlayerDataAsset* Player() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PlayerDataAsset : nullptr;
}

}  // namespace

// In the fallback onUpdate runs only after the gold has changed, not on a shortage or without a
// save. playAudio matters to the link alone.
void EconomyHall::ChangeGold(int delta, std::function<void()> onUpdate, bool playAudio) {
    if (links.changeGold) return links.changeGold(delta, std::move(onUpdate), playAudio);
    PlayerDataAsset* player = Player();
    if (!player) {
        engine::Log::Error("EconomyHall: 没有存档，金币未变");
        return;
    }
    // Widened before std::abs, because the absolute value of the smallest int does not fit an int.
    // With 100 gold, -150 shows the tip and changes nothing, while -100 goes through.
    if (delta <= 0 && std::abs(static_cast<long long>(delta)) > player->goldCount) {
        HallRoomWindowFactory::ShowTips(kGoldShortTip);
        return;
    }
    player->AddGoldCount(delta);
    if (onUpdate) onUpdate();
}

// The sign is ignored: 50 and -50 both ask for 50 gold, so a cost or a delta can be passed.
// Without a save the answer is false.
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
    // Goes through ShownGold, so a shownGold link also decides the text when no goldText link is
    // set.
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

// ---- delegation and reward box ----------------------------------------------

bool EconomyHall::GuidePresent() {
    return links.guidePresent && links.guidePresent();
}

void EconomyHall::StartGuide(int navId, std::function<void()> end) {
    // With no link, end is dropped without being called.
    if (links.startGuide) links.startGuide(navId, std::move(end));
}

bool EconomyHall::DeterminePhysicalStrengthIsEnough(int cost) {
    if (links.determinePhysicalStrengthIsEnough)
        return links.determinePhysicalStrengthIsEnough(cost);
    const PlayerDataAsset* player = Player();
    return player && player->physicalStrengthCount >= std::abs(static_cast<long long>(cost));
}

void EconomyHall::ChangePhysicalStrength(int delta) {
    if (links.changePhysicalStrength) return links.changePhysicalStrength(delta);
    PlayerDataAsset* player = Player();
    if (!player) return;
    // The test itself may be answered by a link even when the change is not. Gains skip it.
    if (delta < 0 && !DeterminePhysicalStrengthIsEnough(delta)) {
        HallRoomWindowFactory::ShowTips(kStaminaShortTip);
        return;
    }
    player->GameAddphysicalStrengthCount(delta);
}

int EconomyHall::GetPSMaxCount() {
    return links.psMaxCount ? links.psMaxCount() : kDefaultPSMax;
}

void EconomyHall::FlashPSVlaue(engine::Vec3 from) {
    if (links.flashPSValue) links.flashPSValue(from);
}

void EconomyHall::SetCustomEndPostion(engine::Vec3 to) {
    if (links.setPSEffectEnd) links.setPSEffectEnd(to);
}

void EconomyHall::SetEffectEndPostionDefault() {
    if (links.setPSEffectEndDefault) links.setPSEffectEndDefault();
}

// 0 stands for "not registered". RemovePSAdListener ignores it, so a caller can hand back whatever
// it got here.
uint64_t EconomyHall::AddPSAdListener(std::function<void()> listener) {
    return links.addPSAdListener ? links.addPSAdListener(std::move(listener)) : 0;
}

void EconomyHall::RemovePSAdListener(uint64_t id) {
    if (id != 0 && links.removePSAdListener) links.removePSAdListener(id);
}

engine::SpritePtr EconomyHall::GetOrderHeadSprite(int id) {
    return links.orderHeadSprite ? links.orderHeadSprite(id) : nullptr;
}

int EconomyHall::CityTileCount() {
    if (links.cityTileCount) return links.cityTileCount();
    int cities = 0;
    for (const auto& [id, code] : LevelNameDic::LevleNameDictionary())
        cities += id >= 0 && id < 100;
    return cities;
}

void EconomyHall::CheckCityContent(int cityID, std::function<void()> notDownload,
                                   std::function<void()> needDownload) {
    if (links.checkCityContent)
        return links.checkCityContent(cityID, std::move(notDownload), std::move(needDownload));
    // Without a link the content counts as present: notDownload runs before this call returns, and
    // needDownload is dropped.
    if (notDownload) notDownload();
}

bool EconomyHall::TileCanGetReward(engine::Behaviour& tile) {
    return links.tileCanGetReward && links.tileCanGetReward(tile);
}

void EconomyHall::TileReceiveReward(engine::Behaviour& tile) {
    if (links.tileReceiveReward) links.tileReceiveReward(tile);
}

int EconomyHall::TileCityID(engine::Behaviour& tile) {
    return links.tileCityID ? links.tileCityID(tile) : 0;
}

// The negative check guards only the fallback; a link receives count as given. A count of 0 passes
// and adds nobody.
void EconomyHall::ChangeRecuritmentCount(int count) {
    if (links.changeRecuritmentCount) return links.changeRecuritmentCount(count);
    if (count < 0) {
        engine::Log::Error("小人数量输入有误，请输入大于0的数");
        return;
    }
    LocalSaveStruct* save = Save();
    if (!save) return;
    for (int i = 0; i < count; ++i) save->RecuitmentDataAssetNew.AddPersonIntoMainTable();
}

// ---- order board ---------------------------------------------------------------

void EconomyHall::GoToCity(int cityID) {
    if (links.goToCity) links.goToCity(cityID);
}
