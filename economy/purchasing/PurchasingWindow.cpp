/*
 * Ties the purchasing pages to the save, the receipt and the warehouse display. InitWindow takes
 * the data, fills the pages and draws the fill bar. A receive request gathers Completed rows into
 * each page's _AllcompleteModules and passes their city ids to the receipt window. Those lists
 * stay in place until ChnageAllCompleteCity resets the rows in them, so they link the two halves
 * of a receipt.
 */
#include "economy/purchasing/PurchasingWindow.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/HallDataAsset.h"
#include "data/MapCFG.h"
#include "data/PurchasingCFG.h"
#include "data/PurchasingDataAsset.h"
#include "data/WareHourseDataAsset.h"
#include "economy/common/EconomyUi.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/popups/PopupParts.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/StatisticsMgr.h"

void PurchasingWindow::Describe(engine::Fields<PurchasingWindow>& f) {
    using W = PurchasingWindow;
    f.Base<HallWindowBase>();
    f.Field("_helper", &W::_helper);
    f.Field("_pages", &W::_pages);
    f.Field("_oneClickButton", &W::_oneClickButton);
    f.Field("_oneClickReceiptWindow", &W::_oneClickReceiptWindow);
    f.Field("_insufficientBackpackWindow", &W::_insufficientBackpackWindow);
    f.Field("_puschasingStaffService", &W::_puschasingStaffService);
    f.Field("_slider", &W::_slider);
    f.Field("_sliderinfo", &W::_sliderinfo);
    f.Field("_levleInfo", &W::_levleInfo);
    f.Field("_fullSlider", &W::_fullSlider);
    f.Field("_openObj", &W::_openObj);
    f.Field("_closeObj", &W::_closeObj);
    f.Method("OneClickGetAllWoods", &W::OneClickGetAllWoods);
}

namespace {

constexpr int kWarehouseText = 30053;

}  // namespace

// Only an absent data manager counts as failure. Absent config tables leave null pointers behind
// and still return true.
bool PurchasingWindow::TakeData() {
    DataManager* data = DataManager::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    if (!data) {
        engine::Log::Error("PurchasingWindow: 没有存档");
        return false;
    }
    _purchasingData = &data->localSaveStruct.PurchasingDataAsset;
    _hourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
    _HallDataAsset = &data->localSaveStruct.HallDataAsset;
    _MapCfgDataAsset = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    _purchasingCfgData = cfg ? cfg->GetGameCFG<PurchasingCFGDataAsset>() : nullptr;
    return true;
}

void PurchasingWindow::InitWindow() {
    HallWindowBase::InitWindow();
    // Must precede the pages, which read the unlocked cities and the purchasing data through this
    // window.
    if (!TakeData()) return;
    CloseChildren(false);
    for (auto& page : _pages)
        if (page) page->InitPage(this);
    FlahsWareInfo();
    // Checked after the pages are set up, because their rows unlock city records on the way. One
    // record past Lock is enough to show the open view instead of the closed one.
    const bool begun = std::any_of(
        _purchasingData->_cityPurchasingDatas.begin(), _purchasingData->_cityPurchasingDatas.end(),
        [](const CityPurchasingData& c) { return c._cityState > PurchasingCityState::Lock; });
    popup::SetShown(_openObj, begun);
    popup::SetShown(_closeObj, !begun);
}

void PurchasingWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* all = _oneClickButton.Get())
        all->ReplaceClickListeners([h = engine::Handle<PurchasingWindow>(this)] {
            if (h) h->OneClickGetAllWoods();
        });
}

// Counterpart of CaptureWindow: drops the click handler it set and closes all child windows, the
// staff window included.
void PurchasingWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* all = _oneClickButton.Get()) all->Clicked().RemoveAll();
    CloseChildren(true);
}

// Each child is closed only if it is showing. InitWindow passes false and so leaves the staff
// window alone.
void PurchasingWindow::CloseChildren(bool staffToo) {
    if (InsufficientBackpackWindow* overflow = _insufficientBackpackWindow.Get();
        overflow && overflow->IsOpenWindow())
        overflow->CloseWindow();
    if (OneClickReceiptWindow* receipt = _oneClickReceiptWindow.Get();
        receipt && receipt->IsShown())
        receipt->CloseWindow();
    if (!staffToo) return;
    if (PuschasingStaffService* staff = _puschasingStaffService.Get(); staff && staff->IsShown())
        staff->CloseWindow();
}

void PurchasingWindow::SingleGetWoods(int _cityID) {
    bool any = false;
    for (auto& handle : _pages) {
        PurchasingPageService* page = handle.Get();
        if (!page) continue;
        // Cleared even on pages that turn out to have no matching row. Rows left from an earlier
        // receipt would otherwise be reset to UnLock along with this one.
        page->_AllcompleteModules.clear();
        if (_cityID < 0 || static_cast<size_t>(_cityID) >= page->_purchasingCityModules.size())
            continue;
        // The city id is used directly as the row index, which relies on the row order kept by
        // InitPage.
        PurchasingCityModule* row =
            page->_purchasingCityModules[static_cast<size_t>(_cityID)].Get();
        if (row && row->State() == PurchasingCityState::Completed) {
            page->_AllcompleteModules.push_back(row);
            any = true;
        }
    }
    if (!any) {
        HallRoomWindowFactory::ShowTips(kNothingToReceiveTip);
        return;
    }
    if (OneClickReceiptWindow* receipt = _oneClickReceiptWindow.Get())
        receipt->InitData({_cityID}, _purchasingData, this);
}

// Rows are kept per page but city ids only once. With two pages and cities 0 and 2 finished, the
// receipt gets {0, 2}, while each page remembers both of its rows for the later reset.
void PurchasingWindow::OneClickGetAllWoods() {
    std::vector<int> cities;
    for (auto& handle : _pages) {
        PurchasingPageService* page = handle.Get();
        if (!page) continue;
        page->_AllcompleteModules.clear();
        for (auto& row : page->_purchasingCityModules) {
            if (!row || row->State() != PurchasingCityState::Completed) continue;
            page->_AllcompleteModules.push_back(row);
            // Every page lists every city: receive each once.
            if (std::find(cities.begin(), cities.end(), row->CityID()) == cities.end())
                cities.push_back(row->CityID());
        }
    }
    // Nothing finished means no receipt and no statistics event, just the tip.
    if (cities.empty()) {
        AudioSourceManager::Instance()->PlayButtonAudioClip();
        HallRoomWindowFactory::ShowTips(kNothingToReceiveTip);
        return;
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("daigou_yjsh");
    if (OneClickReceiptWindow* receipt = _oneClickReceiptWindow.Get())
        receipt->InitData(cities, _purchasingData, this);
}

void PurchasingWindow::ChnageAllCompleteCity() {
    for (auto& handle : _pages) {
        PurchasingPageService* page = handle.Get();
        if (!page) continue;
        // Each row holds its own copy of the state, so every page's row has to be changed, even
        // where two rows share one city record.
        for (auto& row : page->_AllcompleteModules)
            if (row) row->ChangeState(PurchasingCityState::UnLock);
        page->_AllcompleteModules.clear();
    }
}

void PurchasingWindow::FlahsWareInfo() {
    // Allows a call before InitWindow has run, by taking the data on demand.
    if (!_hourseDataAsset && !TakeData()) return;
    const WareHourseDataAsset& store = *_hourseDataAsset;
    const LocalizedTexts texts = DynamicTexts({EconomyUi::kCapacityText, kWarehouseText});
    const int used = store.WarehourseUseCount();
    const int capacity = store.warehourseCount;
    if (engine::Text* info = _sliderinfo.Get()) {
        info->SetFontName(texts.font);
        info->SetText(texts.texts[0] + std::to_string(used) + "/" + std::to_string(capacity));
    }
    if (engine::Text* level = _levleInfo.Get()) {
        // The stored level starts at 0 and is shown one higher, so 0 reads LV1.
        level->SetFontName(texts.font);
        level->SetText(texts.texts[1] + " <color=#F2B31F>LV" +
                       std::to_string(store.warehourseLevel + 1) + "</color>");
    }
    if (engine::Image* slider = _slider.Get()) {
        sliderTween_.Kill();
        // Using 30 of 120 fills a quarter. An overfull store, say 150 of 120, is clamped to a full
        // bar, and a capacity of 0 counts as full rather than dividing by zero.
        const float ratio = capacity > 0 ? static_cast<float>(used) / capacity : 1.0f;
        sliderTween_ = engine::tween::FillTo(slider, std::clamp(ratio, 0.0f, 1.0f), 0.3f);
    }
    popup::SetShown(_fullSlider, used >= capacity);
}

// Static and fetching the table itself, so the staff window can call it without a window instance.
// The empty growth list is turned away here because size() - 1 below would wrap around.
int PurchasingWindow::GetBaseCount(int _allcount, int _cityID) {
    CFGMananger* cfg = CFGMananger::Instance();
    const PurchasingCFGDataAsset* table = cfg ? cfg->GetGameCFG<PurchasingCFGDataAsset>() : nullptr;
    if (!table || _cityID < 0 || static_cast<size_t>(_cityID) >= table->_purchasingCitys.size() ||
        table->_purchasingCitys[static_cast<size_t>(_cityID)]._prchasingAbilityGrowth.empty()) {
        engine::Log::Error("PurchasingWindow: 代购配置中没有城市 " + std::to_string(_cityID) +
                           " 的成长；每人带回 0 件");
        return 0;
    }
    const std::vector<int>& growth =
        table->_purchasingCitys[static_cast<size_t>(_cityID)]._prchasingAbilityGrowth;
    // Growth moves one entry for every ten purchases: counts 0 to 9 use entry 0, 10 to 19 entry 1.
    // Past the end the last entry holds, so with 3 entries a count of 45 gives step 4 and reads
    // entry 2. Negative counts are treated as 0.
    const size_t step = static_cast<size_t>(std::max(_allcount, 0) / 10);
    return growth[std::min(step, growth.size() - 1)];
}

QV_COMPONENT(PurchasingWindow);
