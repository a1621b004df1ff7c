/*
 * Runs one city row as a small state machine over a record kept in the save. InitCity binds the
 * row to its city and replays the saved state, so a purchase left running resumes with its old end
 * stamp. State changes go through ChangeState, which writes the record and then lets FlashState
 * redraw the row and, for Speeding, start the countdown. The end of the countdown leads to
 * Completed. Receiving goes through the window, whose ChnageAllCompleteCity sends the row back to
 * UnLock.
 */
#include "economy/purchasing/PurchasingCityModule.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/MapCFG.h"
#include "data/PurchasingCFG.h"
#include "economy/EconomyHallLinks.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/popups/PopupParts.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/RedPointControl.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

// Registers widgets and colours only; the city id, state, config and save pointers are filled in
// by InitCity.
void PurchasingCityModule::Describe(engine::Fields<PurchasingCityModule>& f) {
    using M = PurchasingCityModule;
    f.Field("_titleName", &M::_titleName);
    f.Field("_purchasingCityBg", &M::_purchasingCityBg);
    f.Field("_infomationText", &M::_infomationText);
    f.Field("_timeTex", &M::_timeTex);
    f.Field("_clickButtons", &M::_clickButtons);
    f.Field("_redPoint", &M::_redPoint);
    f.Field("_adTvImage", &M::_adTvImage);
    f.Field("_unCompletedBg", &M::_unCompletedBg);
    f.Field("_completedBg", &M::_completedBg);
    f.Field("_NicerOutline", &M::_NicerOutline);
    f.Field("_colors", &M::_colors);
    f.Field("_showItems", &M::_showItems);
    f.Field("_cityBg", &M::_cityBg);
    f.Field("_lockObj", &M::_lockObj);
    f.Field("_unLockObj", &M::_unLockObj);
}

using popup::SetShown;

// Runs again on an existing row whenever InitPage does, so everything that depends on the city is
// fetched anew here.
void PurchasingCityModule::InitCity(int cityID, PurchasingWindow* window) {
    _cityID = cityID;
    _purchasingWindow = window;
    DataManager* data = DataManager::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    _purchasingData = data ? &data->localSaveStruct.PurchasingDataAsset : nullptr;
    _purchasingCfgData = cfg ? cfg->GetGameCFG<PurchasingCFGDataAsset>() : nullptr;
    const MapCFGDataAsset* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    // The city id doubles as the index into the map table. With 5 entries, id 4 picks the last
    // one, while 5 or -1 gives null, which keeps the row hidden and logs an error below.
    _mapCfg = maps && cityID >= 0 && static_cast<size_t>(cityID) < maps->_mapCfgs.size()
                  ? &maps->_mapCfgs[static_cast<size_t>(cityID)]
                  : nullptr;
    _levelData = data ? data->BaseIDGetLevelData(cityID) : nullptr;

    auto self = engine::Handle<PurchasingCityModule>(this);
    // Matched to _clickButtons by position, so this order must stay the same as in SetButtons. The
    // handlers hold a handle, not a bare this, and do nothing once the row is gone.
    const std::function<void()> actions[] = {[self] {
                                                 if (self) self->Btn_StartPurchasing();
                                             },
                                             [self] {
                                                 if (self) self->Btn_AddSpeed();
                                             },
                                             [self] {
                                                 if (self) self->Btn_Receive();
                                             }};
    for (size_t i = 0; i < _clickButtons.size() && i < std::size(actions); ++i)
        if (engine::Button* button = _clickButtons[i].Get())
            button->ReplaceClickListeners(actions[i]);

    if (engine::Text* title = _titleName.Get()) {
        title->SetFontName(CurrentLanguageFont());
        title->SetText(CityDisplayName(cityID));
    }
    if (engine::Image* bg = _purchasingCityBg.Get()) bg->SetSprite(EconomyHall::CityBg(cityID));

    // The threshold is inclusive: with _unlockThreshold 3, a city with 2 souvenirs stays hidden
    // and one with 3 opens. Absent level data or map entry also counts as closed.
    const bool open = _levelData && _mapCfg &&
                      _levelData->GetAlreadyGetSouvenirCount() >= _mapCfg->_unlockThreshold;
    if (!_mapCfg)
        engine::Log::Error("PurchasingCityModule: 地图配置中没有城市 " + std::to_string(cityID));
    GetNode()->SetActive(open);
    if (!open || !_purchasingData) return;

    for (auto& item : _showItems)
        if (item) item->HideItem();
    // Unlocking comes first because the index lookup, the goods and the state read below all need
    // the city's record.
    _purchasingData->UnlockOneCity(cityID);
    _dataIndex = _purchasingData->GetCityIDIndex(cityID);
    ShowGoods();
    ChangeState(ModuleData()->_cityState);
}

// _dataIndex serves here as a sign that InitCity got past the unlock. The record is looked up by
// city id at each call, so no pointer to it is kept between calls.
CityPurchasingData* PurchasingCityModule::ModuleData() const {
    return _purchasingData && _dataIndex >= 0 ? _purchasingData->GetCityData(_cityID) : nullptr;
}

// Hides all pictures before filling them from the left, so none survives from a longer list. With
// 2 goods and 4 pictures, two show and two stay hidden; goods beyond the last picture are not
// drawn.
void PurchasingCityModule::ShowGoods() {
    for (auto& item : _showItems)
        if (item) item->HideItem();
    const CityPurchasingData* record = ModuleData();
    if (!record) return;
    const std::vector<int>& ids = record->_cityPurchasingWoodIds;
    for (size_t i = 0; i < ids.size() && i < _showItems.size(); ++i)
        if (PuschasingShowItem* item = _showItems[i].Get()) item->ShowItem(ids[i]);
}

void PurchasingCityModule::ChangeState(PurchasingCityState _changestate) {
    _purchasingCityState = _changestate;
    // The record is written before the redraw, because FlashState refreshes the red points and
    // those are judged from the saved states.
    if (CityPurchasingData* record = ModuleData()) record->_cityState = _changestate;
    FlashState();
}

void PurchasingCityModule::SetButtons(bool start, bool speedUp, bool receive) {
    const bool shown[] = {start, speedUp, receive};
    for (size_t i = 0; i < _clickButtons.size() && i < std::size(shown); ++i)
        SetShown(_clickButtons[i], shown[i]);
}

// An index past the end of _colors leaves the outline as it was.
void PurchasingCityModule::SetOutline(size_t colour) {
    engine::Image* outline = _NicerOutline.Get();
    if (outline && colour < _colors.size()) outline->SetColor(_colors[colour]);
}

void PurchasingCityModule::FlashState() {
    // Sets the look shared by the unfinished states first; the cases below then change only what
    // differs. Lock and Ohter leave the buttons and outline untouched.
    SetShown(_redPoint, false);
    SetShown(_unCompletedBg, true);
    SetShown(_completedBg, false);
    const LocalizedTexts texts =
        DynamicTexts({kStateTextFirst, kStateTextFirst + 1, kStateTextFirst + 2,
                      kStateTextFirst + 3, kStateTextFirst + 4});
    engine::Text* info = _infomationText.Get();
    engine::Text* time = _timeTex.Get();
    if (info) info->SetFontName(texts.font);
    if (time) time->SetFontName(texts.font);
    auto setInfo = [info](const std::string& s) {
        if (info) info->SetText(s);
    };
    CityPurchasingData* record = ModuleData();
    switch (_purchasingCityState) {
        case PurchasingCityState::Lock:
            SetShown(_timeTex, false);
            break;
        case PurchasingCityState::UnLock:
            _timeTween.Kill();
            GetNode()->SetActive(true);
            SetButtons(true, false, false);
            SetOutline(0);
            setInfo(texts.texts[0]);
            SetShown(_timeTex, false);
            SetShown(_redPoint, true);
            RedPointControl::OnRefresh();
            // The reset must come before ShowGoods, which draws the goods from the record as the
            // reset leaves it.
            if (record) record->ResetCityPurchasingData();
            ShowGoods();
            break;
        case PurchasingCityState::Speeding:
            SetButtons(false, true, false);
            SetOutline(1);
            setInfo(texts.texts[1]);
            SetShown(_timeTex, true);
            // The ad mark stays hidden while the first speed-up, which plays no ad, is still
            // unused.
            SetShown(_adTvImage, !(_purchasingData && _purchasingData->_isFirstUseAddSpeed));
            // Has to be the last step of this case: if the time is already up, Puschasing switches
            // to Completed inside this call, and any drawing after it would spoil that look.
            Puschasing();
            break;
        case PurchasingCityState::Completed:
            _timeTween.Kill();
            SetButtons(false, false, true);
            SetOutline(2);
            setInfo(texts.texts[2]);
            // The countdown text is reused for the result, with the amount set between two
            // localized parts.
            if (time)
                time->SetText(texts.texts[3] +
                              std::to_string(record ? record->_cityPurchasingGetCount : 0) +
                              texts.texts[4]);
            SetShown(_redPoint, true);
            SetShown(_unCompletedBg, false);
            SetShown(_completedBg, true);
            RedPointControl::OnRefresh();
            break;
        case PurchasingCityState::Ohter:
            break;
    }
}

// A city absent from the config yields 0 after an error is logged, so a purchase started there
// gets the current time as its end stamp.
int PurchasingCityModule::PurchasingTime() const {
    if (_purchasingCfgData && _cityID >= 0 &&
        static_cast<size_t>(_cityID) < _purchasingCfgData->_purchasingCitys.size())
        return _purchasingCfgData->_purchasingCitys[static_cast<size_t>(_cityID)]._purchasingTime;
    engine::Log::Error("PurchasingCityModule: 代购配置中没有城市 " + std::to_string(_cityID));
    return 0;
}

void PurchasingCityModule::Puschasing() {
    _timeTween.Kill();
    CityPurchasingData* record = ModuleData();
    if (!record) return;
    // A stamp of -1 means that no purchase runs. Starting at 1000 with a purchase time of 600
    // stores 1600. A stamp already present is kept, which lets a reopened window continue the same
    // countdown.
    if (record->_cityTimeStamp == -1)
        record->_cityTimeStamp = HallTimeService::Instance()->GetCurTimeStamp() + PurchasingTime();
    auto self = engine::Handle<PurchasingCityModule>(this);
    auto done = [self] {
        if (!self) return;
        // Cleared before the state change, so that the next purchase computes a fresh stamp
        // instead of finding this one.
        if (CityPurchasingData* r = self->ModuleData()) r->_cityTimeStamp = -1;
        self->ChangeState(PurchasingCityState::Completed);
    };
    const bool counting = _timeTween.Start(
        this, record->_cityTimeStamp,
        [self](int left) {
            if (self && self->_timeTex)
                self->_timeTex->SetText(HallTimeService::GetTimeForSencend_H(left));
        },
        done);
    // When Start reports that it is not counting, the purchase is finished right here, by the same
    // path the countdown would take at its end.
    if (!counting) done();
}

void PurchasingCityModule::SetPurchasingPersonCount(int _count, int _getcount) {
    if (CityPurchasingData* record = ModuleData()) {
        record->_cityPurchasingPersonCount = _count;
        record->_cityPurchasingGetCount = _getcount;
    }
}

// The count feeds PurchasingWindow::GetBaseCount, so raising it can raise what each staff member
// brings next time.
void PurchasingCityModule::AddPurchasingCount() {
    if (CityPurchasingData* record = ModuleData()) ++record->_cityPurchasingCount;
}

// Changes no state itself. The staff window gets this row and, on confirmation, moves it to
// Speeding.
void PurchasingCityModule::Btn_StartPurchasing() {
    const CityPurchasingData* record = ModuleData();
    if (!record || record->_cityPurchasingWoodIds.empty()) {
        HallRoomWindowFactory::ShowTips(kNoGoodsTip);
        return;
    }
    PurchasingWindow* window = _purchasingWindow.Get();
    PuschasingStaffService* staff = window ? window->_puschasingStaffService.Get() : nullptr;
    if (!staff) {
        engine::Log::Error("PurchasingCityModule: 没有临时工窗口");
        return;
    }
    // The row is handed over before Init, since Init opens the window and its confirm handler does
    // nothing without a row.
    staff->SetCityModule(this);
    staff->Init(_cityID, window);
}

void PurchasingCityModule::AddSpeed() {
    // An ad may end after the purchase finished by itself.
    CityPurchasingData* record = ModuleData();
    if (!record || _purchasingCityState != PurchasingCityState::Speeding) return;
    _timeTween.Kill();
    // Moves the end forward by one full purchase time: a stamp of 1600 with a time of 600 becomes
    // 1000. Puschasing then keeps that stamp and either finishes or counts what is left.
    record->_cityTimeStamp -= PurchasingTime();
    Puschasing();
}

void PurchasingCityModule::Btn_AddSpeed() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    // The first speed-up is free and returns before the event and the ad. The flag sits in the
    // purchasing save data, so it is shared by all cities.
    if (_purchasingData && _purchasingData->_isFirstUseAddSpeed) {
        _purchasingData->_isFirstUseAddSpeed = false;
        AddSpeed();
        return;
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("daigou_sdjs", std::to_string(_cityID));
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Warning("PurchasingCityModule: 没有广告管理器，无法加速");
        return;
    }
    // The result can arrive late, hence the handle. The speed-up happens only if the ad reports
    // success and the row still exists.
    ads->PlayAD(
        [self = engine::Handle<PurchasingCityModule>(this)](bool ok) {
            if (ok && self) self->AddSpeed();
        },
        2, _cityID);
}

void PurchasingCityModule::Btn_Receive() {
    // Goes through the window because each page may hold its own row for this city, and all of
    // them must be collected for the receipt.
    if (PurchasingWindow* window = _purchasingWindow.Get()) window->SingleGetWoods(_cityID);
}

QV_COMPONENT(PurchasingCityModule);
