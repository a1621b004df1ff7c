/*
 * Lists the finished cities with the goods each one brings and stores them all on a single
 * confirmation. InitData prepares one row per city and opens the window, and Btn_ReceiptInspection
 * later joins the rows' goods into one pair of lists for the warehouse. What does not fit comes
 * back in _ids and _counts, which decides whether the overflow window opens or this one closes.
 */
#include "economy/purchasing/OneClickReceiptWindow.h"

#include "data/DataManager.h"
#include "data/TaskHotDataAsset.h"
#include "economy/common/ReusedRows.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

void OneClickReceiptWindow::Describe(engine::Fields<OneClickReceiptWindow>& f) {
    using W = OneClickReceiptWindow;
    f.Base<HallWindowBase>();
    f.Field("_confirmButton", &W::_confirmButton);
    f.Field("_completedCityObj", &W::_completedCityObj);
    f.Field("_objParentTransform", &W::_objParentTransform);
    f.Method("Btn_ReceiptInspection", &W::Btn_ReceiptInspection);
}

void OneClickReceiptWindow::InitData(const std::vector<int>& _completedcity,
                                     PurchasingDataAsset* _data, PurchasingWindow* _window) {
    _tempList = _completedcity;
    _purchasingData = _data;
    _purchasingWindow = _window;
    DataManager* data = DataManager::Instance();
    _wareHourseData = data ? &data->localSaveStruct.WareHourseDataAsset : nullptr;
    // Clear also switches rows off, so those beyond this opening's number of cities stay hidden
    // and hold no goods.
    for (auto& row : _completedCityWoodsItems)
        if (row) row->Clear();
    engine::Node* parent = _objParentTransform ? _objParentTransform.Get() : GetNode();
    for (size_t i = 0; i < _tempList.size(); ++i) {
        // Row i stands for city i of _tempList; the confirm step relies on this when it gathers
        // the goods.
        CityWoodsItem* row = ReusedRow(_completedCityWoodsItems, i, "OneClickReceiptWindow",
                                       _completedCityObj, parent, "收货城市条目");
        if (!row) break;
        row->GetNode()->SetActive(true);
        row->GetNode()->SetName("ReceiptCity_" + std::to_string(i));
        row->InitCompletedCityInfo(_tempList[i], _window, _data);
    }
    // Rearms the confirm button, which ignores presses after the first.
    confirmed_ = false;
    OpenWindow();
}

void OneClickReceiptWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* confirm = _confirmButton.Get())
        confirm->ReplaceClickListeners([h = engine::Handle<OneClickReceiptWindow>(this)] {
            if (h) h->Btn_ReceiptInspection();
        });
}

void OneClickReceiptWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* confirm = _confirmButton.Get()) confirm->Clicked().RemoveAll();
}

void OneClickReceiptWindow::Btn_ReceiptInspection() {
    // Without a warehouse the press does nothing and does not use up the confirmation.
    if (confirmed_ || !_wareHourseData) return;
    confirmed_ = true;
    // Every city's goods in row order: stored while there is room, the good
    // that crosses the capacity split, every later one handed back whole.
    std::vector<int> ids, counts;
    // The bound by _tempList leaves out rows kept from an earlier, longer opening.
    for (size_t i = 0; i < _tempList.size() && i < _completedCityWoodsItems.size(); ++i) {
        const CityWoodsItem* row = _completedCityWoodsItems[i].Get();
        if (!row) continue;
        ids.insert(ids.end(), row->_itemids.begin(), row->_itemids.end());
        counts.insert(counts.end(), row->_itemcounts.begin(), row->_itemcounts.end());
    }
    // With room for 5 and goods of 3, 4 and 2, it stores 3 and 2 and hands back 2 and 2.
    _wareHourseData->ReceiptInspection(ids, counts, _ids, _counts);

    // A copy, so the events and the task count below do not depend on _tempList after other
    // windows have run.
    const std::vector<int> received = _tempList;
    PurchasingWindow* window = _purchasingWindow.Get();
    if (!_ids.empty()) {
        InsufficientBackpackWindow* overflow =
            window ? window->_insufficientBackpackWindow.Get() : nullptr;
        // This window stays open behind the overflow one, whose InitData marks the purchases
        // finished and whose closing shuts both.
        if (overflow)
            overflow->InitData(_ids, _counts, window, _wareHourseData);
        else
            engine::Log::Error("OneClickReceiptWindow: 没有仓库已满窗口，放不下的特产未能展示");
    } else {
        AudioSourceManager::Instance()->PlayButtonAudioClip();
        // With nothing left over no overflow window opens, so the purchases are marked finished
        // here.
        if (window) window->ChnageAllCompleteCity();
        HallRoomWindowFactory::ShowTips(kStoredTip);
        if (window) window->FlahsWareInfo();
        CloseWindow();
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        for (int city : received) stats->SetEvent("daigou_asdsh", std::to_string(city));
    // The task advances by cities, not goods: three cities received together pass 3, whether or
    // not everything fitted.
    TaskProxy::TriggerTask(TaskType::PurchasingComplete, static_cast<int>(received.size()));
    if (window) window->FlahsWareInfo();
}

QV_COMPONENT(OneClickReceiptWindow);
