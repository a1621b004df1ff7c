/*
 * Shows the goods a receipt could not store and, on confirmation, pushes them into the warehouse
 * past its capacity. InitData fills the rows and opens the window. The confirm button leads to
 * Btn_ForciblyStuffIn, which spends the saved free turn or plays an ad, and both ways end in
 * StuffIn. The flags _isOpenWindow, stuffed_ and adPending_ decide together whether a press or a
 * late ad result may still act.
 */
#include "economy/purchasing/InsufficientBackpackWindow.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WareHourseCFG.h"
#include "economy/common/ReusedRows.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/popups/PopupParts.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void InsufficientBackpackWindow::Describe(engine::Fields<InsufficientBackpackWindow>& f) {
    using W = InsufficientBackpackWindow;
    f.Base<HallWindowBase>();
    f.Field("_confirmButton", &W::_confirmButton);
    f.Field("_remainingObj", &W::_remainingObj);
    f.Field("_parentItem", &W::_parentItem);
    f.Field("_adTvImage", &W::_adTvImage);
    f.Method("Btn_ForciblyStuffIn", &W::Btn_ForciblyStuffIn);
}

void InsufficientBackpackWindow::InitData(const std::vector<int>& _iids,
                                          const std::vector<int>& _ccounts,
                                          PurchasingWindow* _window, WareHourseDataAsset* _data) {
    _isOpenWindow = true;
    _purchasingWindow = _window;
    _wareHourseData = _data;
    // Rows are reused between openings, so the old ones are reset and hidden before the needed
    // ones are filled.
    for (auto& row : _Items) {
        if (!row) continue;
        row->Init();
        row->HideItem();
    }
    engine::Node* parent = _parentItem ? _parentItem.Get() : GetNode();
    // Ids and counts pair up by position; a surplus in the longer list is ignored.
    for (size_t i = 0; i < _iids.size() && i < _ccounts.size(); ++i) {
        RemainingItem* row = ReusedRow(_Items, i, "InsufficientBackpackWindow", _remainingObj,
                                       parent, "放不下的特产条目");
        if (!row) break;
        row->GetNode()->SetName("RemainingItem_" + std::to_string(i));
        row->SetData(_ccounts[i], _iids[i]);
    }
    // The purchases are finished whatever the player does next.
    if (_window) _window->ChnageAllCompleteCity();
    // Both guards are cleared before opening, otherwise a stuff-in from the last opening would
    // block this one.
    stuffed_ = false;
    adPending_ = false;
    // Drops the confirm button's listeners from an earlier opening before the window opens again.
    ReleaseWindow();
    OpenWindow();
}

void InsufficientBackpackWindow::InitWindow() {
    _isViewAD = false;
    DataManager* data = DataManager::Instance();
    if (!_purchasingData && data) _purchasingData = &data->localSaveStruct.PurchasingDataAsset;
    CFGMananger* cfg = CFGMananger::Instance();
    if (!_hourseCfgData && cfg) _hourseCfgData = cfg->GetGameCFG<WareHourseCFGDataAsset>();
    // The ad mark is hidden while the free turn is unspent, because the next press then plays no
    // ad.
    popup::SetShown(_adTvImage, !(_purchasingData && _purchasingData->_isFirstStuffIn));
    OnWindowClose.Add(engine::Action::Bind(this, &InsufficientBackpackWindow::CloseReceiptWindow));
}

// Reached from the close event and again at the end of StuffIn; the IsShown test makes a repeat
// call do nothing once the receipt window is hidden.
void InsufficientBackpackWindow::CloseReceiptWindow() {
    PurchasingWindow* window = _purchasingWindow.Get();
    OneClickReceiptWindow* receipt = window ? window->_oneClickReceiptWindow.Get() : nullptr;
    if (receipt && receipt->IsShown()) receipt->CloseWindow();
}

void InsufficientBackpackWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* confirm = _confirmButton.Get())
        confirm->ReplaceClickListeners([h = engine::Handle<InsufficientBackpackWindow>(this)] {
            if (h) h->Btn_ForciblyStuffIn();
        });
}

void InsufficientBackpackWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* confirm = _confirmButton.Get()) confirm->Clicked().RemoveAll();
}

void InsufficientBackpackWindow::CloseWindow() {
    HallWindowBase::CloseWindow();
    // The event goes out at most once per opening, since the flag is cleared right after it, and
    // is skipped once an ad has been watched through.
    if (!_isViewAD && _isOpenWindow)
        if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("sairu_fq");
    _isOpenWindow = false;
}

void InsufficientBackpackWindow::Btn_ForciblyStuffIn() {
    if (stuffed_ || adPending_ || !_isOpenWindow) return;
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    if (_purchasingData && _purchasingData->_isFirstStuffIn) {
        // Spent before the goods are stored, so a later opening takes the ad path.
        _purchasingData->_isFirstStuffIn = false;
        StuffIn();
        return;
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("sairu_daigou");
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Warning("InsufficientBackpackWindow: 没有广告管理器，无法塞入");
        return;
    }
    // Set before PlayAD so that a callback running inside the call can clear it. Set afterwards,
    // it would stay true and block every later press.
    adPending_ = true;
    const bool started = ads->PlayAD(
        [h = engine::Handle<InsufficientBackpackWindow>(this)](bool ok) {
            if (!h) return;
            h->adPending_ = false;
            // A window closed while the ad played has given the goods up.
            if (!ok || !h->_isOpenWindow) return;
            // Must come before StuffIn, which closes the window: CloseWindow reads this flag.
            h->_isViewAD = true;
            h->StuffIn();
        },
        0, 4);
    // No ad began and the flag would otherwise stay set, so the button is freed for another try.
    if (!started) adPending_ = false;
}

void InsufficientBackpackWindow::StuffIn() {
    if (stuffed_) return;
    stuffed_ = true;
    PurchasingWindow* window = _purchasingWindow.Get();
    if (window) window->ChnageAllCompleteCity();
    _ids.clear();
    _counts.clear();
    // The rows carry the goods from InitData to this point, as the window keeps no copy of the
    // lists it was given.
    for (auto& row : _Items) {
        if (!row) continue;
        _ids.push_back(row->_id);
        _counts.push_back(row->_count);
    }
    if (_wareHourseData)
        _wareHourseData->ForciblyStuffIn(_ids, _counts);
    else
        engine::Log::Error("InsufficientBackpackWindow: 没有仓库，特产未能塞入");
    HallRoomWindowFactory::ShowTips(kStoredTip);
    // Follows the warehouse change so that the refresh works from the new stock.
    if (window) window->FlahsWareInfo();
    CloseWindow();
    CloseReceiptWindow();
}

QV_COMPONENT(InsufficientBackpackWindow);
