/*
 * Draws one city tile from the save and the configuration tables and carries out its unlock, entry
 * and reward actions. ModuleStart gives a template-made tile its city; InitCityModule then takes
 * pointers into the save, picks one of three states and refreshes the parts that belong to it.
 * Btn_UnlodkCity asks the player, and UnlockCity checks again, records the city, redraws the tile
 * and charges the gold. The reward box state lives in the save and is moved on from the souvenir
 * count by CheckState. Several refresh methods return early in the wrong state, so the state has
 * to be set before they run.
 */
#include "hall/map/LevleModuelService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CFGMananger.h"
#include "data/CityCFG.h"
#include "data/DataManager.h"
#include "data/HallDataAsset.h"
#include "data/MapCFG.h"
#include "data/PlayerDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "hall/map/ChooseLevelSvrollViewHelper.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/map/LevelChooseWindow.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/HallRoomSpriteFactory.h"
#include "level/windows/HallRoomWindowFactory.h"

// _Helper and the data pointers are not registered: ModuleStart sets the one, TakeData the others.
void LevleModuelService::Describe(engine::Fields<LevleModuelService>& f) {
    using F = LevleModuelService;
    f.Field("_cityID", &F::_cityID);
    f.Field("_lockObj", &F::_lockObj);
    f.Field("_unLockObj", &F::_unLockObj);
    f.Field("_noOpenObj", &F::_noOpenObj);
    f.Field("_clickButton", &F::_clickButton);
    f.Field("_unlockButton", &F::_unlockButton);
    f.Field("_unlockButton1", &F::_unlockButton1);
    f.Field("_unlockConst", &F::_unlockConst);
    f.Field("_unlockImg", &F::_unlockImg);
    f.Field("_unlockImageValue", &F::_unlockImageValue);
    f.Field("_zhehzao", &F::_zhehzao);
    f.Field("_explorVlaue", &F::_explorVlaue);
    f.Field("_explorratio", &F::_explorratio);
    f.Field("_openTrna", &F::_openTrna);
    f.Field("_minValueOpenPurchasing", &F::_minValueOpenPurchasing);
    f.Field("_maxValueOpenPurchasing", &F::_maxValueOpenPurchasing);
    f.Field("_purchsingTioajian", &F::_purchsingTioajian);
    f.Field("_openPurchasingState", &F::_openPurchasingState);
    f.Field("_boxSatate", &F::_boxSatate);
    f.Field("_boxInfoState", &F::_boxInfoState);
    f.Field("_getRewardButton", &F::_getRewardButton);
    f.Field("_getRewardButtonclose", &F::_getRewardButtonclose);
    f.Field("_titleName", &F::_titleName);
    f.Field("_titleCityName", &F::_titleCityName);
    f.Field("_unlockTitleName", &F::_unlockTitleName);
    f.Field("_unlocktitleCityName", &F::_unlocktitleCityName);
    f.Field("_mainBg", &F::_mainBg);
    f.Field("_mainBgLock", &F::_mainBgLock);
    f.Field("_downloadBg", &F::_downloadBg);
    f.Field("_DownLoader", &F::_DownLoader);
    f.Method("Btn_Click", &F::Btn_Click);
    f.Method("Btn_UnlodkCity", &F::Btn_UnlodkCity);
    f.Method("GetReward", &F::GetReward);
}

using engine::Log;

namespace {

constexpr int kGoldShortTip = 20000;
constexpr int kPreviousLockedTip = 20005;
constexpr int kPurchasingTextA = 30002;
constexpr int kPurchasingTextB = 30003;
constexpr int kUnlockQuestion = 30004;
constexpr int kOrderRefreshOffer = 30005;
constexpr int kConfirmLabel = 30006;
constexpr int kCancelLabel = 30007;
constexpr int kNoProvince = 30073;
// The city whose first unlock introduces purchasing.
constexpr int kDaiGouCity = 1;

constexpr float kUnlockButtonSeconds = 0.3f;
constexpr float kExplorSeconds = 0.6f;
constexpr float kMarkerSeconds = 0.45f;

LocalizedText Dynamic(int id) {
    CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetDynamicText(id) : LocalizedText{};
}

// Percent as the tile shows it: rounded half to even (62.5 → 62).
std::string Percent(double fraction) {
    return std::to_string(static_cast<long long>(std::nearbyint(fraction * 100))) + "%";
}

void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* n = node.Get()) n->SetActive(shown);
}
template <class C>
void SetShown(const engine::Handle<C>& part, bool shown) {
    if (C* c = part.Get()) c->GetNode()->SetActive(shown);
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// Shows entry `index` of the list and hides every other one.
void ShowOnly(const std::vector<engine::Handle<engine::Node>>& list, size_t index) {
    for (size_t i = 0; i < list.size(); ++i) SetShown(list[i], i == index);
}

// Replacing rather than adding keeps one reaction per tap, however often InitCityModule redraws
// the tile.
void Listen(const engine::Handle<engine::Button>& button, std::function<void()> fn) {
    if (engine::Button* b = button.Get()) b->ReplaceClickListeners(std::move(fn));
}

HallRoomWindowFactory* Windows() {
    HallRoomWindowFactory* f = HallRoomWindowFactory::Instance();
    if (!f) Log::Error("LevleModuelService: 没有大厅窗口工厂");
    return f;
}

}  // namespace

// Has to come before InitCityModule, because level data, cost and map row are all looked up by
// _cityID. Without a sprite factory the city and the helper are still stored and only the pictures
// stay as they were.
void LevleModuelService::ModuleStart(int cityid, ChooseLevelSvrollViewHelper* helper) {
    _cityID = cityid;
    _Helper = helper;
    HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
    if (!sprites) return;
    const engine::SpritePtr bg = sprites->GetCityBg(cityid);
    for (engine::Image* image : {_mainBg.Get(), _mainBgLock.Get(), _downloadBg.Get()})
        if (image) {
            image->SetSprite(bg);
            image->SetNativeSize();
        }
}

// The pointers lead into DataManager's own save, so what the tile writes through them changes the
// save itself. Only a missing DataManager counts as failure; missing configuration tables leave
// null pointers, which MapRow, UnlockCost and CityRowCount check for. A second call refreshes
// everything, including _levelData for the current _cityID.
bool LevleModuelService::TakeData() {
    DataManager* data = DataManager::Instance();
    if (!data) {
        Log::Error("LevleModuelService: 没有存档");
        return false;
    }
    LocalSaveStruct& save = data->localSaveStruct;
    _hallData = &save.HallDataAsset;
    _playerDataAsset = &save.PlayerDataAsset;
    _levelData = save.LevelDataAsset.GetLevelDataForID(_cityID);
    CFGMananger* cfg = CFGMananger::Instance();
    _cityCfgData = cfg ? cfg->GetGameCFG<CityCFGDataAsset>() : nullptr;
    _mapCfg = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    return true;
}

const MapCFG* LevleModuelService::MapRow() const {
    if (_mapCfg && _cityID >= 0 && static_cast<size_t>(_cityID) < _mapCfg->_mapCfgs.size())
        return &_mapCfg->_mapCfgs[_cityID];
    return nullptr;
}

int LevleModuelService::UnlockCost() const {
    if (_cityCfgData && _cityID >= 0 &&
        static_cast<size_t>(_cityID) < _cityCfgData->_cityCfgs.size())
        return _cityCfgData->_cityCfgs[_cityID]._unlockCost;
    Log::Error("LevleModuelService: 城市配置中没有城市 " + std::to_string(_cityID));
    return 0;
}

int LevleModuelService::Gold() const {
    return _playerDataAsset ? _playerDataAsset->goldCount : 0;
}

int LevleModuelService::CityRowCount() const {
    return _cityCfgData ? static_cast<int>(_cityCfgData->_cityCfgs.size()) : 0;
}

bool LevleModuelService::IsUnlocked(int cityID) const {
    if (!_hallData) return false;
    const auto& ids = _hallData->alreadyUnlockCitysIDs;
    return std::find(ids.begin(), ids.end(), cityID) != ids.end();
}

// Can be run again to redraw, as UnlockCity does. The data comes first because the button check
// and the unlock test read _hallData, and the state is chosen before the refresh methods that
// depend on it. A city beyond the shown count gets only its closed face, without titles or costs.
void LevleModuelService::InitCityModule() {
    if (!TakeData()) return;
    Listen(_clickButton, engine::Guard(this, [this] { Btn_Click(); }));
    Listen(_unlockButton, engine::Guard(this, [this] { Btn_UnlodkCity(); }));
    Listen(_unlockButton1, engine::Guard(this, [this] { Btn_UnlodkCity(); }));
    CheckUnlockButtonShow();
    if (HallDataAsset::GetCityIsOpen(_cityID, ChooseLevelsService::ShownCityCount())) {
        _levleModuleState = IsUnlocked(_cityID) ? LevleModuleState::Unlock : LevleModuleState::Lock;
        FlashState();
        SetTitle();
        FlasgExplorValue();
        FlashBtnState();
    } else {
        _levleModuleState = LevleModuleState::NoOpne;
        FlashState();
    }
    if (_levleModuleState == LevleModuleState::Unlock) FlashOpenPurchsingValue();
}

void LevleModuelService::FlashState() {
    SetShown(_noOpenObj, _levleModuleState == LevleModuleState::NoOpne);
    SetShown(_unLockObj, _levleModuleState == LevleModuleState::Unlock);
    SetShown(_lockObj, _levleModuleState == LevleModuleState::Lock);
}

void LevleModuelService::ChangeState(LevleModuleState state) {
    _levleModuleState = state;
    FlashState();
}

// The unlocked count is also the ID of the next city, as IDs start at 0 and are unlocked in order.
// With a count of 3, city 2 gives -1 and city 3 gives 0, both usable, while city 4 gives 1 and is
// not. Without a save the count is taken as 1, as if only city 0 were unlocked.
void LevleModuelService::CheckUnlockButtonShow() {
    const int unlocked = _hallData ? _hallData->GetAllUnlockCityCount() : 1;
    const bool usable = _cityID - unlocked < 1;
    for (const auto& button : {_unlockButton, _unlockButton1})
        if (engine::Button* b = button.Get()) b->SetInteractable(usable);
    engine::Button* main = _unlockButton.Get();
    if (!main) return;
    // The earlier tween is stopped first, or a scale-up still running and a new scale-down would
    // pull at the same node. Only _unlockButton is scaled; _unlockButton1 just changes its
    // interactable flag.
    unlockButtonTween_.Kill();
    unlockButtonTween_ =
        engine::tween::ScaleTo(main->GetNode(), usable ? 1.0f : 0.0f, kUnlockButtonSeconds)
            .SetEase(usable ? engine::Ease::OutBack : engine::Ease::InBack)
            .SetTarget(this);
}

void LevleModuelService::FlashBtnState() {
    if (_levleModuleState == LevleModuleState::NoOpne) return;
    const int cost = UnlockCost();
    const std::string text = PXUtils::ConventUnits_K(cost);
    SetText(_unlockConst, text);
    SetText(_unlockImageValue, text);
    // Gold equal to the cost is enough: with 500 of each, _unlockImg is shown while _unlockConst
    // and _zhehzao are hidden; at 499 gold it is the other way round.
    const bool enough = Gold() >= cost;
    SetShown(_unlockConst, !enough);
    SetShown(_unlockImg, enough);
    SetShown(_zhehzao, !enough);
}

void LevleModuelService::SetTitle() {
    CFGMananger* cfg = CFGMananger::Instance();
    const std::string font = cfg ? cfg->GetCurrentLanguageFont() : std::string();
    for (const auto& text : {_titleName, _titleCityName, _unlockTitleName, _unlocktitleCityName})
        if (engine::Text* t = text.Get()) t->SetFontName(font);
    const MapCFG* row = MapRow();
    if (!row) Log::Error("LevleModuelService: 地图配置中没有城市 " + std::to_string(_cityID));
    const std::string map = row ? row->_mapName : std::string();
    const std::string province = row ? row->_mapProvinceName : std::string();
    // The city-name texts always hold the map name; a municipality hides them.
    SetText(_titleCityName, map);
    SetText(_unlocktitleCityName, map);
    // A city without a province is recognised by comparing texts, so the row and the dynamic text
    // must be in the same language. The map name then moves up into the title.
    if (province == Dynamic(kNoProvince).text) {
        SetShown(_titleCityName, false);
        SetShown(_unlocktitleCityName, false);
        SetText(_titleName, map);
        SetText(_unlockTitleName, map);
        return;
    }
    // A language change may turn a municipality's row into a province's.
    for (const auto& text : {_titleName, _unlockTitleName, _titleCityName, _unlocktitleCityName})
        SetShown(text, true);
    SetText(_titleName, province);
    SetText(_unlockTitleName, province);
}

// The bar starts from its current fill, so a redraw goes on from what is on screen instead of from
// zero. The percentage text is set in each step from the same value and stays in line with the
// bar. The setter captures the text's handle, not the tile, and SetText passes over a handle that
// yields nothing.
void LevleModuelService::FlasgExplorValue() {
    if (_levleModuleState != LevleModuleState::Unlock || !_levelData) return;
    engine::Image* bar = _explorVlaue.Get();
    if (!bar) return;
    explorTween_.Kill();
    engine::Handle<engine::Text> ratio = _explorratio;
    explorTween_ = engine::tween::To(
                       bar, [](engine::Image& i) { return i.FillAmount(); },
                       [ratio](engine::Image& i, float v) {
                           i.SetFillAmount(v);
                           SetText(ratio, Percent(v));
                       },
                       _levelData->Exploration(), kExplorSeconds)
                       .SetEase(engine::Ease::Linear);
}

void LevleModuelService::FlashOpenPurchsingValue() {
    if (_levleModuleState != LevleModuleState::Unlock) return;
    const MapCFG* row = MapRow();
    if (!row || row->_maxCount < 1) {
        // Without a full count the box would open at once: leave it shut.
        Log::Error("LevleModuelService: 城市 " + std::to_string(_cityID) + " 没有纪念品数量配置");
        return;
    }
    // Doubles keep the fraction that whole-number division would drop: a threshold of 5 out of 8
    // is 0.625, shown as 62%.
    const double t = row->_unlockThreshold;
    const double m = row->_maxCount;
    if (engine::Text* text = _purchsingTioajian.Get()) {
        const LocalizedText a = Dynamic(kPurchasingTextA);
        text->SetFontName(a.font);
        text->SetText(a.text + Percent(t / m) + "\n" + Dynamic(kPurchasingTextB).text);
    }
    if (engine::UiRect* marker = _openTrna.Get()) {
        // Places the marker in proportion between the two ends: with ends at -100 and 100, t = 5
        // and m = 8, x is 200 / 8 * 5 - 100 = 25.
        const double x =
            static_cast<double>(_maxValueOpenPurchasing - _minValueOpenPurchasing) / m * t +
            _minValueOpenPurchasing;
        markerTween_.Kill();
        markerTween_ = engine::tween::AnchoredXTo(marker, static_cast<float>(x), kMarkerSeconds)
                           .SetTarget(this);
    }
    CheckState();
    Listen(_getRewardButton, engine::Guard(this, [this] { GetReward(); }));
    Listen(_getRewardButtonclose, engine::Guard(this, [this] { GetReward(); }));
}

// Only the two early states are reconsidered. With a threshold of 5 and a full count of 8, 4
// souvenirs keep the saved state, 6 give AchievePurchasing, and 8 pass through it to Unaccalimed.
// A saved Unaccalimed or Receive is redrawn as it is, so the count cannot make a taken box
// claimable again. As the saved state is the fallback, a count below the threshold does not take
// purchasing back.
void LevleModuelService::CheckState() {
    if (!_levelData) return;
    const RewardBoxState saved = _levelData->_boxState;
    const MapCFG* row = MapRow();
    if (row &&
        (saved == RewardBoxState::ConditionsNotMet || saved == RewardBoxState::AchievePurchasing)) {
        const int s = _levelData->GetAlreadyGetSouvenirCount();
        if (s >= row->_unlockThreshold) {
            ChangeRewardState(RewardBoxState::AchievePurchasing);
            if (s >= row->_maxCount) ChangeRewardState(RewardBoxState::Unaccalimed);
            return;
        }
    }
    ChangeRewardState(saved);
}

// Field, save and pictures change together here; setting _curboxState alone would let
// IsCanGetReward and the save disagree. Other is stored too but leaves the pictures as they are.
void LevleModuelService::ChangeRewardState(RewardBoxState state) {
    _curboxState = state;
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.LevelDataAsset.GetLevelDataForID(_cityID)->_boxState = state;
    int box = -1, purchasing = -1;
    switch (state) {
        case RewardBoxState::ConditionsNotMet:
            box = 0, purchasing = 0;
            break;
        case RewardBoxState::AchievePurchasing:
            box = 0, purchasing = 1;
            break;
        case RewardBoxState::Unaccalimed:
            box = 1, purchasing = 1;
            break;
        case RewardBoxState::Receive:
            box = 2, purchasing = 1;
            break;
        case RewardBoxState::Other:
            return;
    }
    ShowOnly(_boxSatate, box);
    ShowOnly(_boxInfoState, box);
    ShowOnly(_openPurchasingState, purchasing);
}

void LevleModuelService::GetReward() {
    PXUtils::DLog("领奖");
    HallRoomWindowFactory* f = Windows();
    HallWindowBase* window = f ? f->GetRewardWindow() : nullptr;
    if (!window) return;
    // The window is filled by a function held in HallRoomService::links, so only HallWindowBase is
    // needed here. While that function is unset, the window is fetched but just an error is
    // logged.
    if (const auto& init = HallRoomService::links.rewardWindowInit)
        init(*window, *this);
    else
        Log::Error("LevleModuelService: 领奖窗口未接入");
}

void LevleModuelService::OpenLevelChoose() {
    HallRoomWindowFactory* f = Windows();
    if (LevelChooseWindow* choose = f ? f->GetLevelChooseWindow<LevelChooseWindow>() : nullptr)
        choose->OpenWinow(_cityID);
}

// A tap on a locked or closed tile does nothing. The loader gets the opening as a callback and may
// drop it: it runs only when nothing has to be downloaded, possibly some frames later. Without a
// loader the level choice opens directly.
void LevleModuelService::Btn_Click() {
    if (_levleModuleState != LevleModuleState::Unlock) return;
    auto open = engine::Guard(this, [this] { OpenLevelChoose(); });
    if (LevleAssetDownLoader* loader = _DownLoader.Get()) {
        loader->CheckIsNeedUpdate(std::move(open));
        return;
    }
    Log::Warning("LevleModuelService: 城市 " + std::to_string(_cityID) + " 没有下载器，直接进入");
    open();
}

void LevleModuelService::Btn_UnlodkCity() {
    // The cost is read once and carried into the confirm callback, so the amount in the question
    // is the amount UnlockCity is given.
    const int cost = UnlockCost();
    if (Gold() < cost) {
        HallRoomWindowFactory::ShowTips(kGoldShortTip);
        return;
    }
    if (_levleModuleState != LevleModuleState::Lock) return;
    HallRoomWindowFactory* f = Windows();
    TipsWindow* tips = f ? f->GetTipsWindow() : nullptr;
    if (!tips) return;
    const LocalizedText question = Dynamic(kUnlockQuestion);
    tips->SetFont(question.font);
    tips->OpenTipsWindow(question.text + PXUtils::ConventUnits_K(cost), false, true,
                         Dynamic(kCancelLabel).text, Dynamic(kConfirmLabel).text,
                         engine::Guard(this,
                                       [this, cost, window = engine::Handle<TipsWindow>(tips)] {
                                           // Closed before unlocking, because UnlockCity can fetch
                                           // a tips window for the order offer; closing afterwards
                                           // would shut that offer if the factory hands out the
                                           // same window.
                                           if (TipsWindow* w = window.Get()) w->CloseWindow();
                                           UnlockCity(cost);
                                       }),
                         {}, true, true, true);
}

// Checks the save again, because it may have changed while the question stood open. Cities unlock
// in order: city 3 needs city 2 in the list, while city 0 has no predecessor to test. Each early
// return comes before the state, the list or the gold is touched.
void LevleModuelService::UnlockCity(int cost) {
    if (!_hallData && !TakeData()) return;
    if (_cityID > 0 && !IsUnlocked(_cityID - 1)) {
        HallRoomWindowFactory::ShowTips(kPreviousLockedTip);
        return;
    }
    // A second confirm must neither list the city twice nor pay again.
    if (IsUnlocked(_cityID)) {
        Log::Warning("LevleModuelService: 城市 " + std::to_string(_cityID) + " 已解锁");
        return;
    }
    HallRoomService* hall = HallRoomService::Instance();
    if (!hall) {
        Log::Error("LevleModuelService: 没有大厅服务，无法解锁");
        return;
    }
    // The last city has no further one to scroll to: with 5 rows, cities 0 to 3 scroll and city 4
    // does not.
    const bool scrolls = _cityID < CityRowCount() - 1;
    if (hall->DetermineGoldsIsEnough(cost)) {
        ChangeState(LevleModuleState::Unlock);
        // The city has to be in the list before InitCityModule, which derives the state from that
        // list; otherwise the tile would be drawn as locked again. ShowFlashAllOrders follows
        // because it reads the _levelData that InitCityModule refreshes.
        _hallData->alreadyUnlockCitysIDs.push_back(_cityID);
        if (scrolls)
            if (ChooseLevelSvrollViewHelper* helper = _Helper.Get()) helper->FlashScrollViewVlaue();
        InitCityModule();
        ShowFlashAllOrders();
    }
    // Refused with the gold tip when the gold fell short meanwhile.
    hall->ChangeGold(-cost, nullptr, true);
    if (scrolls)
        if (ChooseLevelSvrollViewHelper* helper = _Helper.Get()) helper->FlashContentSize();
}

void LevleModuelService::ShowFlashAllOrders() {
    if (!_levelData || _levelData->isShowCanFLashAllOrdersPanle) return;
    // Set before the window is looked up, so the offer is tried once per city's level data, even
    // when no tips window can be had.
    _levelData->isShowCanFLashAllOrdersPanle = true;
    HallRoomWindowFactory* f = Windows();
    TipsWindow* tips = f ? f->GetTipsWindow() : nullptr;
    if (!tips) return;
    const LocalizedText offer = Dynamic(kOrderRefreshOffer);
    tips->SetFont(offer.font);
    const int city = _cityID;
    // The callbacks copy the city number and hold no pointer to the tile, so they do not depend on
    // the tile still existing when the window is answered.
    auto daiGou = [city] {
        if (city != kDaiGouCity) return;
        if (HallRoomService* hall = HallRoomService::Instance()) hall->StartDaiGouGuide();
    };
    tips->OpenTipsWindow(
        offer.text, daiGou, false, true, "", Dynamic(kConfirmLabel).text,
        [daiGou, window = engine::Handle<TipsWindow>(tips)] {
            daiGou();
            HallRoomWindowFactory* windows = HallRoomWindowFactory::Instance();
            HallWindowBase* orders = windows ? windows->GetOrderWindow() : nullptr;
            if (orders && HallRoomService::links.flashAllOrders)
                HallRoomService::links.flashAllOrders(*orders);
            if (TipsWindow* w = window.Get()) w->CloseWindow();
        },
        {}, false, false, true);
}

QV_COMPONENT(LevleModuelService);
