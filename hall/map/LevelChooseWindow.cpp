/*
 * Shows one city's collection and leads the player into its scene. OpenWinow stores the city id
 * that everything after it reads, and InitWindow then fills the cells and the foot line from the
 * save and the map config. The enter button passes through the warehouse warning when space is
 * short, and both routes meet in EnterCheckWindow, which checks stamina, records the city, starts
 * the scene load and spends the point.
 */
#include "hall/map/LevelChooseWindow.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/LevelDataAsset.h"
#include "data/MapCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/LevelNameDic.h"
#include "foundation/startup/SceneTranslation.h"
#include "hall/room/HallRoomService.h"

void LevelChooseWindow::Describe(engine::Fields<LevelChooseWindow>& f) {
    using W = LevelChooseWindow;
    f.Base<HallWindowBase>();
    f.Field("specialItem", &W::specialItem);
    f.Field("souvenirItem", &W::souvenirItem);
    f.Field("infoWindow", &W::infoWindow);
    f.Field("souWindow", &W::souWindow);
    f.Field("_footInfo", &W::_footInfo);
    f.Field("_titleName", &W::_titleName);
    f.Field("_levelChooseWarehourseNoSpace", &W::_levelChooseWarehourseNoSpace);
    f.Field("_wareHourseThreshold", &W::_wareHourseThreshold);
    f.Method("BtnClick_EnterGame", &W::BtnClick_EnterGame);
}

namespace {

// Null, with an error logged, for a missing config or an id outside it; callers fall back to an
// empty name or a threshold of 0.
const MapCFG* MapRow(const MapCFGDataAsset* maps, int city) {
    if (maps && city >= 0 && static_cast<size_t>(city) < maps->_mapCfgs.size())
        return &maps->_mapCfgs[static_cast<size_t>(city)];
    engine::Log::Error("LevelChooseWindow: 地图配置中没有城市 " + std::to_string(city));
    return nullptr;
}

}  // namespace

void LevelChooseWindow::OpenWinow(int levelID) {
    // Must be set before OpenWindow: the cells, the foot line and the enter button all work from
    // this id.
    nowShowLevelID = levelID;
    CFGMananger* cfg = CFGMananger::Instance();
    if (!_mapCfg && cfg) _mapCfg = cfg->GetGameCFG<MapCFGDataAsset>();
    if (engine::Text* title = _titleName.Get()) {
        if (cfg) title->SetFontName(cfg->GetCurrentLanguageFont());
        const MapCFG* row = MapRow(_mapCfg, levelID);
        title->SetText(row ? row->_mapName : std::string());
    }
    OpenWindow();
}

void LevelChooseWindow::InitWindow() {
    HallWindowBase::InitWindow();
    InitItems();
    FlashFootInfo();
}

void LevelChooseWindow::InitItems() {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    if (!_hallData) _hallData = &data->localSaveStruct.HallDataAsset;
    if (!_wareHourseDataAsset) _wareHourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
    // The city's saved lists themselves: sorting the products sorts the save.
    LevelDataPtr level = data->BaseIDGetLevelData(nowShowLevelID);
    // Without saved data for the city the cells are left as they were.
    if (!level) return;
    std::vector<int>& got = level->alreadyCollectedSpecialProductsIDs;
    std::sort(got.begin(), got.end());
    for (int i = 0; i < kSpecialCount && i < static_cast<int>(specialItem.size()); ++i) {
        LevelChoose_SpecialCollectItem* cell = specialItem[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        // Product ids run on across cities, 8 to each: cell 3 of city 2 is 3 + 2 * 8 = 19. The
        // saved list holds these absolute ids.
        const int id = i + nowShowLevelID * kSpecialCount;
        // The second argument means locked, so it is true when the id is not in the list.
        cell->Init(nullptr, std::find(got.begin(), got.end(), id) == got.end(), id);
        cell->InitBtn(infoWindow.Get());
    }
    const std::vector<bool>& flags = level->souvenirIsGet;
    for (size_t i = 0; i < souvenirItem.size(); ++i) {
        LevelChoose_SouvenirItem* cell = souvenirItem[i].Get();
        if (!cell) continue;
        // Cell 4 of city 2 is 4 + 2 * 15 = 34. The loop is bounded only by the cells, so there
        // must be no more than 15 of them or the ids would run into the next city.
        const int id = static_cast<int>(i) + nowShowLevelID * kSouvenirsPerCity;
        // Unlike the products, the flags are indexed by position within the city, not by absolute
        // id. A list shorter than the cells counts as not got.
        const bool gotIt = i < flags.size() && flags[i];
        cell->Init(nullptr, !gotIt, id);
        cell->InitBtn(souWindow.Get());
    }
}

void LevelChooseWindow::FlashFootInfo() {
    CFGMananger* cfg = CFGMananger::Instance();
    engine::Text* foot = _footInfo.Get();
    if (!cfg || !foot) return;
    const LocalizedText before = cfg->GetDynamicText(kFootBeforeText);
    const LocalizedText after = cfg->GetDynamicText(kFootAfterText);
    const LocalizedText tip = cfg->GetDynamicText(kFootTipText);
    foot->SetFontName(before.font);
    const MapCFG* row = MapRow(_mapCfg, nowShowLevelID);
    // A missing row shows 0 as the threshold.
    foot->SetText(before.text + std::to_string(row ? row->_unlockThreshold : 0) + after.text);
    // About half the time the tip replaces the threshold sentence just set. It keeps the font of
    // the first text.
    if (engine::Random::Float(0, 1) <= 0.5f) foot->SetText(tip.text);
}

void LevelChooseWindow::BtnClick_EnterGame() {
    // Missing warehouse data counts as 0 free slots. With the threshold at 5, 5 free slots still
    // bring the warning and 6 go straight in.
    const int free = _wareHourseDataAsset ? _wareHourseDataAsset->WarehourseRemainingCount() : 0;
    LevelChoose_WarehourseNoSpace* warning = _levelChooseWarehourseNoSpace.Get();
    if (free > _wareHourseThreshold || !warning) {
        EnterCheckWindow();
        return;
    }
    // The warning may run this at once or after a click, so it holds a handle in case this window
    // is gone by then.
    warning->Init([h = engine::Handle<LevelChooseWindow>(this)] {
        if (LevelChooseWindow* w = h.Get()) w->EnterCheckWindow();
    });
}

void LevelChooseWindow::EnterCheckWindow() {
    if (entering_) return;  // the scene is already on its way
    engine::Log::Info("检测体力！");
    HallRoomService* hall = HallRoomService::Instance();
    if (!hall) {
        engine::Log::Error("LevelChooseWindow: 没有大厅服务，无法进入城市");
        return;
    }
    if (hall->DeterminePhysicalStrengthIsEnough(1)) {
        const auto& names = LevelNameDic::LevleNameDictionary();
        auto it = names.find(nowShowLevelID);
        // An unknown city leaves before the spend, so it costs no stamina.
        if (it == names.end()) {
            engine::Log::Error("LevelChooseWindow: 没有城市 " + std::to_string(nowShowLevelID));
            return;
        }
        // Set only once entry is certain, so a refusal for lack of stamina can be tried again.
        entering_ = true;
        if (DataManager* data = DataManager::Instance()) {
            // Written before the scene changes; ChooseLevelsService reads this id on the next hall
            // visit to choose its notices.
            data->localSaveStruct.HallDataAsset.curEnterCityID = nowShowLevelID;
            ++data->localSaveStruct.PlayerDataAsset.todayEnterLevelCount;
        }
        SceneTranslation::LoadScene(it->second);
    }
    // The one spend is also the check's refusal: without stamina it shows
    // the tip and the refill offer.
    hall->ChangePhysicalStrength(-1);
}

QV_COMPONENT(LevelChooseWindow);
