/*
 * Fills the map page with city tiles and decides which notice to raise about the city entered
 * last. Init drives it all: on the first call it runs the notice checks, then BuildTiles brings
 * the tile list to the wanted length, each live tile is refreshed, and the scroll helper is set up
 * last. The tile list is shared by building, refreshing and unlocking, and its index doubles as
 * the city id. The notice checks combine the map row's limits with flags in the city's saved data,
 * and ShowNotice opens the window for both notices.
 */
#include "hall/map/ChooseLevelsService.h"

#include <functional>
#include <limits>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/MapCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/LevelNameDic.h"
#include "foundation/TemplateSpawn.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/SceneTranslation.h"
#include "hall/room/HallRoomService.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsWindow.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"

// Only members that are set from outside are described; the tile list and the first-call flag are
// run-time state and stay out.
void ChooseLevelsService::Describe(engine::Fields<ChooseLevelsService>& f) {
    using F = ChooseLevelsService;
    f.Field("isBuildBuildingFlag", &F::isBuildBuildingFlag);
    f.Field("_firstModule", &F::_firstModule);
    f.Field("_cityModuleObj", &F::_cityModuleObj);
    f.Field("_moudleParentTrna", &F::_moudleParentTrna);
    f.Field("_LevelSvrollViewHelper", &F::_LevelSvrollViewHelper);
}

namespace {

// Returns a pointer into the config's own list, so the caller must not free it. A missing config,
// a negative id or an id past the end gives null and an error in the log.
const MapCFG* MapRow(int cityID) {
    CFGMananger* cfg = CFGMananger::Instance();
    const MapCFGDataAsset* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    if (!maps || cityID < 0 || static_cast<size_t>(cityID) >= maps->_mapCfgs.size()) {
        engine::Log::Error("ChooseLevelsService: 地图配置中没有城市 " + std::to_string(cityID));
        return nullptr;
    }
    return &maps->_mapCfgs[static_cast<size_t>(cityID)];
}

}  // namespace

int ChooseLevelsService::ShownCityCount() {
    SDKMananger* sdk = SDKMananger::Instance();
    const GameSelfDataCFG* game = sdk ? sdk->GetGameSelfData().get() : nullptr;
    return game ? game->GetShowLevelCount() : GameSelfDataCFG::kMaxShowLevelCount;
}

// Tiles go under the configured parent, or under this component's own node when there is none.
// Null means the template could not be spawned, and BuildTiles stops on that.
LevleModuelService* ChooseLevelsService::MakeTile(int city) {
    engine::UiRect* parent = _moudleParentTrna.Get();
    LevleModuelService* tile = SpawnTemplate<LevleModuelService>(
        "ChooseLevelsService", _cityModuleObj, parent ? parent->GetNode() : GetNode(), "城市模块");
    // Named by city, so a tile can be found by its path.
    if (tile) tile->GetNode()->SetName(tile->GetNode()->Name() + "_" + std::to_string(city));
    return tile;
}

void ChooseLevelsService::Init() {
    // Cleared before the notices run, so later calls of Init on this object only rebuild and
    // refresh.
    if (_isFirstEnterHall) {
        _isFirstEnterHall = false;
        const LocalSaveStruct* save = HallRoomService::Save();
        const int city = save ? save->HallDataAsset.curEnterCityID : -1;
        // At most one of the two notices opens a window: the purchasing check passes only below
        // the row's _maxCount, the exploration check only from _maxCount up.
        ShowPurchasingNotice(city);
        ShowExplorationNotice(city);
        // Called again although ShowPurchasingNotice also calls it: that method returns early when
        // its check fails, and the sign-in must be held back in that case too.
        PurchasingNewGuideInit();
    }
    // With 6 cities shown and the flag set this asks for 7 tiles, cities 0 to 5 and the extra one
    // at index 6.
    BuildTiles(ShownCityCount() + (isBuildBuildingFlag ? 1 : 0));
    // BuildTiles leaves an unchanged map alone, so this loop is what brings existing tiles up to
    // date. It runs before the scroll view is set up, which needs the tiles in place.
    for (const engine::Handle<LevleModuelService>& handle : _levleModuels)
        if (LevleModuelService* tile = handle.Get()) tile->InitCityModule();
    if (ChooseLevelSvrollViewHelper* scroll = _LevelSvrollViewHelper.Get())
        scroll->ChooseScrollViewInit(ShownCityCount());
}

void ChooseLevelsService::BuildTiles(int count) {
    // The comparison is with the tiles really made. If 7 were wanted and the template failed at
    // city 3, the list holds 3, so the next Init tries the whole build again.
    if (static_cast<int>(_levleModuels.size()) == count) return;
    // A changed count (never within one visit) rebuilds the map whole.
    for (const engine::Handle<LevleModuelService>& handle : _levleModuels)
        if (LevleModuelService* tile = handle.Get(); tile && tile != _firstModule.Get())
            engine::DestroyImmediate(tile->GetNode());
    // The scene's own city 0 tile was spared above because it is put back into the list below; the
    // handles of the destroyed tiles are dropped here. With a count of 0 or less the list then
    // stays empty.
    _levleModuels.clear();
    if (count <= 0) return;
    ChooseLevelSvrollViewHelper* helper = _LevelSvrollViewHelper.Get();
    // City 0's tile is set up in the scene; without one it comes from the
    // template like the others.
    if (LevleModuelService* first = _firstModule.Get()) {
        // ModuleStart is called here only for tiles made from the template, not for this one.
        _levleModuels.emplace_back(first);
    } else if (LevleModuelService* tile = MakeTile(0)) {
        tile->ModuleStart(0, helper);
        _levleModuels.emplace_back(tile);
    } else {
        return;  // logged; a broken template makes no tiles
    }
    for (int city = 1; city < count; ++city) {
        LevleModuelService* tile = MakeTile(city);
        // Stopping at the first failure, rather than skipping it, keeps the index equal to the
        // city id; a gap would shift every later city by one.
        if (!tile) break;
        tile->ModuleStart(city, helper);
        _levleModuels.emplace_back(tile);
    }
}

// Works on the tiles as they stand, without rebuilding or scrolling; handles whose tile is gone
// are passed over.
void ChooseLevelsService::FlashCityUnlockButton() {
    for (const engine::Handle<LevleModuelService>& handle : _levleModuels) {
        if (LevleModuelService* tile = handle.Get()) {
            tile->CheckUnlockButtonShow();
            tile->FlashBtnState();
        }
    }
}

// Loads the scene directly: unlike LevelChooseWindow::EnterCheckWindow it spends no stamina and
// does not save the city as the one entered.
void ChooseLevelsService::EnterOtherCity(int id) {
    const auto& names = LevelNameDic::LevleNameDictionary();
    auto it = names.find(id);
    if (it == names.end()) {
        engine::Log::Error("ChooseLevelsService: 没有城市 " + std::to_string(id));
        return;
    }
    SceneTranslation::LoadScene(it->second);
}

void ChooseLevelsService::OneClickUnlockAllCity() {
    // No count can pass this limit, so only the number of tiles ends the unlocking.
    UnlockInOrder(std::numeric_limits<int>::max());
}

void ChooseLevelsService::OnLockSetCity(int count) {
    UnlockInOrder(count - (isBuildBuildingFlag ? 1 : 0));
}

// Walks the tiles from city 0 up and stops at the wanted total, which includes cities that were
// already unlocked. With 2 unlocked and 4 wanted, two more locked tiles are opened, as long as
// each unlock raises the saved count.
void ChooseLevelsService::UnlockInOrder(int unlockedWanted) {
    const LocalSaveStruct* save = HallRoomService::Save();
    if (!save) return;
    // Reads the save anew at each call, so unlocks made inside the loop count towards the limit.
    const auto unlocked = [save] { return save->HallDataAsset.GetAllUnlockCityCount(); };
    for (const engine::Handle<LevleModuelService>& handle : _levleModuels) {
        if (unlocked() >= unlockedWanted || unlocked() >= static_cast<int>(_levleModuels.size()))
            return;
        LevleModuelService* tile = handle.Get();
        if (!tile) {
            engine::Log::Error("数组越界，请检查");
            return;
        }
        // Tiles in other states are passed over, so an unlocked city is not unlocked twice.
        if (tile->_levleModuleState == LevleModuleState::Lock) tile->UnlockCity(0);
    }
}

// True once per city. Setting the flag is part of the check, so calling it merely to ask uses the
// notice up. With a threshold of 8 and a maximum of 15, 7 souvenirs give false and leave the flag
// alone, 8 give true, and 15 give false but set the flag.
bool ChooseLevelsService::CheckPurchasingNotice(int cityID) {
    LocalSaveStruct* save = HallRoomService::Save();
    const MapCFG* row = MapRow(cityID);
    DataManager* data = DataManager::Instance();
    if (!save || !row || !data) return false;
    LevelDataPtr level = data->BaseIDGetLevelData(cityID);
    if (!level || level->isShowCanPurchasingPanel) return false;
    const int got = level->GetAlreadyGetSouvenirCount();
    // Tested before the threshold, because a full collection would normally pass that test as well
    // and raise the wrong notice.
    if (got >= row->_maxCount) {
        level->isShowCanPurchasingPanel = true;  // explored whole: only that notice
        return false;
    }
    if (got < row->_unlockThreshold) return false;
    level->isShowCanPurchasingPanel = true;
    return true;
}

// Uses a flag of its own, apart from the purchasing one. The flag stays untouched until the count
// reaches _maxCount, so earlier visits do not spend the notice.
bool ChooseLevelsService::CheckExplorationNotice(int cityID) {
    const MapCFG* row = MapRow(cityID);
    DataManager* data = DataManager::Instance();
    if (!row || !data) return false;
    LevelDataPtr level = data->BaseIDGetLevelData(cityID);
    if (!level || level->isShowCanGetRewardPanle) return false;
    if (level->GetAlreadyGetSouvenirCount() < row->_maxCount) return false;
    level->isShowCanGetRewardPanle = true;
    return true;
}

// Does more than answer: when all three conditions hold it also turns the hall's sign-in flag off.
// The result depends on the save alone, so it is still true when there is no hall service.
bool ChooseLevelsService::PurchasingNewGuideInit() {
    const LocalSaveStruct* save = HallRoomService::Save();
    if (!save) return false;
    const bool introducing = save->NewGuideDataAsset.isThirdEnterHall &&
                             !save->NewGuideDataAsset.isIntroduceDaigou &&
                             save->StatisticsDataAsset.GetFingerCityPlayCount(1) > 0;
    if (introducing)
        if (HallRoomService* hall = HallRoomService::Instance()) hall->isOpenDaliySign = false;
    return introducing;
}

void ChooseLevelsService::ShowPurchasingNotice(int cityID) {
    if (cityID == -1 || cityID == 0) return;
    if (!CheckPurchasingNotice(cityID)) return;
    const LocalSaveStruct* save = HallRoomService::Save();
    // Sent before the guide is looked at, so the event is counted even when the guide takes the
    // place of the window. Without a save the play count is sent as 0.
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) {
        const int plays = save ? save->StatisticsDataAsset.GetFingerCityPlayCount(cityID) : 0;
        stats->SetEvent("jsdg_jrcs", std::to_string(plays));
    } else {
        engine::Log::Error("埋点有问题!");
    }
    // The check above has already set the city's flag, so a notice that gives way to the guide
    // does not come back later.
    if (PurchasingNewGuideInit()) return;
    ShowNotice(kPurchasingNoticeText, nullptr);
}

void ChooseLevelsService::ShowExplorationNotice(int cityID) {
    // City 0 may raise this notice, whereas ShowPurchasingNotice leaves it out.
    if (cityID == -1) return;
    if (!CheckExplorationNotice(cityID)) return;
    // The city is captured by value because this runs when the player confirms, long after the
    // method has returned; the hall service is looked up at that moment too.
    ShowNotice(kExploredNoticeText, [cityID] {
        if (HallRoomService* hall = HallRoomService::Instance()) hall->StartGetBoxGuide(cityID);
    });
}

void ChooseLevelsService::ShowNotice(int textID, std::function<void()> confirmed) {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    TipsWindow* tips = factory ? factory->GetTipsWindow() : nullptr;
    // Without a window nothing can be confirmed, so `confirmed` is dropped and not run.
    if (!tips) {
        engine::Log::Warning("ChooseLevelsService: 没有提示窗口，跳过通知 " +
                             std::to_string(textID));
        return;
    }
    CFGMananger* cfg = CFGMananger::Instance();
    const LocalizedText text = cfg ? cfg->GetDynamicText(textID) : LocalizedText{};
    tips->SetFont(text.font);
    // The button callback outlives this call, so it holds a handle and checks that the window
    // still exists, rather than keeping the raw pointer.
    engine::Handle<TipsWindow> handle(tips);
    tips->OpenTipsWindow(
        text.text, false, true, "", "确定",
        [handle, confirmed = std::move(confirmed)] {
            if (TipsWindow* t = handle.Get()) t->CloseWindow();
            if (AudioSourceManager* audio = AudioSourceManager::Instance())
                audio->PlayButtonAudioClip();
            if (LocalSaveStruct* save = HallRoomService::Save())
                save->HallDataAsset.isFirstShowPurchasingWindow = false;
            if (HallRoomService* hall = HallRoomService::Instance()) hall->isOpenDaliySign = false;
            // The purchasing notice passes no callback, and calling an empty std::function would
            // throw. It comes last, after the window has been told to close and the flags are
            // written.
            if (confirmed) confirmed();
        },
        nullptr, false, true, true);
}

QV_COMPONENT(ChooseLevelsService);
