/*
 * Shows what a city's reward box holds and pays it out on a click. Init keeps the tile, looks up
 * the city's config row by its id and passes it to SetValue, which fills in the amounts and hides
 * empty rows. The click handler then works from that kept tile and row, adds gold and stamina to
 * the saved player data, and goes through EconomyHall for staff, fly effects and the tile's
 * received state. InitWindow and ReleaseWindow both drop the tile and row, so a claim needs a
 * fresh Init.
 */
#include "economy/citybox/GetRewardWindow.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/CityCFG.h"
#include "data/DataManager.h"
#include "data/LevelDataAsset.h"
#include "data/PlayerDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "platform/StatisticsMgr.h"

void GetRewardWindow::Describe(engine::Fields<GetRewardWindow>& f) {
    using W = GetRewardWindow;
    f.Base<HallWindowBase>();
    f.Field("_getRewardButton", &W::_getRewardButton);
    f.Field("_goldVlaueText", &W::_goldVlaueText);
    f.Field("_spValueText", &W::_spValueText);
    f.Field("_recuritmentText", &W::_recuritmentText);
    f.Field("_goldObj", &W::_goldObj);
    f.Field("_spObj", &W::_spObj);
    f.Field("_recutitementObj", &W::_recutitementObj);
    f.Field("_goldEffect", &W::_goldEffect);
    f.Method("Btn_ClickGetReward", &W::Btn_ClickGetReward);
}

namespace {

void WriteAmount(engine::Text* text, int amount) {
    if (text) text->SetText("+" + PXUtils::ConventUnits_K(amount));
}

// A zero or negative amount hides the row.
void ShowRow(engine::Node* row, int amount) {
    if (row) row->SetActive(amount > 0);
}

}  // namespace

void GetRewardWindow::InitWindow() {
    // The data pointers are looked up once and kept; while there is no data manager, _playerData
    // stays null and the next call tries again.
    if (!_playerData) {
        if (DataManager* data = DataManager::Instance()) {
            _LevelDataAsset = &data->localSaveStruct.LevelDataAsset;
            _playerData = &data->localSaveStruct.PlayerDataAsset;
        }
        const CFGMananger* cfg = CFGMananger::Instance();
        _cityCfg = cfg ? cfg->GetGameCFG<CityCFGDataAsset>() : nullptr;
    }
    _tempCFG = nullptr;
    _tempLevle = nullptr;
    if (engine::Node* effect = _goldEffect.Get()) {
        effect->SetActive(false);
        effect->SetLocalPosition({0, 0, 0});
    }
}

void GetRewardWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* b = _getRewardButton.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_ClickGetReward(); }));
}

void GetRewardWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    // Pairs with the Add in CaptureWindow; without it, capturing again would run the claim twice
    // per click. RemoveAll also drops listeners that other code put on this button.
    if (engine::Button* b = _getRewardButton.Get()) b->Clicked().RemoveAll();
    _tempCFG = nullptr;
    _tempLevle = nullptr;
}

void GetRewardWindow::Init(engine::Behaviour* tile) {
    OpenWindow();
    if (!tile) {
        engine::Log::Error("GetRewardWindow: 没有城市");
        return;
    }
    // Stored after OpenWindow because InitWindow clears it: should opening run InitWindow, the
    // reverse order would lose the tile.
    _tempLevle = tile;
    if (engine::Button* b = _getRewardButton.Get())
        b->SetInteractable(EconomyHall::TileCanGetReward(*tile));
    const int cityID = EconomyHall::TileCityID(*tile);
    // The city id is used directly as the index into the config list, so the list's order has to
    // match the ids.
    if (!_cityCfg || cityID < 0 || static_cast<size_t>(cityID) >= _cityCfg->_cityCfgs.size()) {
        engine::Log::Error("GetRewardWindow: 城市" + std::to_string(cityID) + "没有奖励配置");
        for (engine::Node* row : {_goldObj.Get(), _spObj.Get(), _recutitementObj.Get()})
            ShowRow(row, 0);
        return;
    }
    SetValue(&_cityCfg->_cityCfgs[static_cast<size_t>(cityID)]);
}

void GetRewardWindow::SetValue(const CityCFG* cfg) {
    _tempCFG = cfg;
    if (!cfg) return;
    WriteAmount(_goldVlaueText.Get(), cfg->_getGoldCount);
    WriteAmount(_spValueText.Get(), cfg->_getPhysicalStrengthCount);
    WriteAmount(_recuritmentText.Get(), cfg->_getRecuritmentCount);
    FlashTextState();
}

// Needs _tempCFG to be set; SetValue returns before this call when the row is null.
void GetRewardWindow::FlashTextState() {
    ShowRow(_goldObj.Get(), _tempCFG->_getGoldCount);
    ShowRow(_spObj.Get(), _tempCFG->_getPhysicalStrengthCount);
    ShowRow(_recutitementObj.Get(), _tempCFG->_getRecuritmentCount);
}

void GetRewardWindow::ADDRecuritmentCount(int count) {
    EconomyHall::ChangeRecuritmentCount(count);
}

void GetRewardWindow::Btn_ClickGetReward() {
    // Local copies keep the tile and row usable even if a call below clears the members.
    engine::Behaviour* tile = _tempLevle.Get();
    const CityCFG* row = _tempCFG;
    if (!tile || !row || !_playerData) {
        engine::Log::Error("GetRewardWindow: 没有可领取的奖励");
        return;
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("tsd_bxlq", std::to_string(row->_cityID));
    // The balance changes here; the fly effects further down are display only. A row with 500 gold
    // and no stamina adds 500 and 0, then starts just the gold fly.
    _playerData->AddGoldCount(row->_getGoldCount);
    _playerData->GameAddphysicalStrengthCount(row->_getPhysicalStrengthCount);
    ADDRecuritmentCount(row->_getRecuritmentCount);
    const engine::Button* claim = _getRewardButton.Get();
    // Both effects start at the claim button, or at the origin when there is none.
    const engine::Vec3 from = claim ? claim->GetNode()->Position() : engine::Vec3{};
    if (row->_getPhysicalStrengthCount > 0) EconomyHall::FlashPSVlaue(from);
    if (row->_getGoldCount > 0) EconomyHall::FlashGoldValue(from);
    // The tile is told only after the rewards have been added, and before the window closes.
    EconomyHall::TileReceiveReward(*tile);
    CloseWindow();
}

QV_COMPONENT(GetRewardWindow);
