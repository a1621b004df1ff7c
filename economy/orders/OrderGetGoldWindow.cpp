/*
 * Runs the window where the player collects the gold of an order, at the normal amount or doubled.
 * Init stores the caller's claim and order count, fills the labels and opens the window; the
 * buttons then lead to Pay, which reports the orders as a task, runs the claim's action and
 * closes. The double button goes through a rewarded ad unless the one free double is still unused
 * and the guide was not skipped. These paths share the claim in _tempData, and ReleaseWindow
 * empties it, which is how a late ad result is recognised.
 */
#include "economy/orders/OrderGetGoldWindow.h"

#include <utility>

#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/OrderDataAsset.h"
#include "data/TaskHotDataAsset.h"
#include "economy/common/EconomyUi.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "platform/ADMgr.h"
#include "platform/TaskProxy.h"

void OrderGetGoldWindow::Describe(engine::Fields<OrderGetGoldWindow>& f) {
    using F = OrderGetGoldWindow;
    f.Base<HallWindowBase>();
    f.Field("_normalGoldValue", &F::_normalGoldValue);
    f.Field("_doubleGoldVlaue", &F::_doubleGoldVlaue);
    f.Field("_normalButton", &F::_normalButton);
    f.Field("_doubleButton", &F::_doubleButton);
    f.Field("_adTvImage", &F::_adTvImage);
    f.Field("_ordercountText", &F::_ordercountText);
    f.Field("_orderCount", &F::_orderCount);
}

namespace {

constexpr int kCountHead = 30014;
constexpr int kCountTail = 30015;

// Without a DataManager the guide counts as not skipped.
bool GuideSkipped() {
    DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct.NewGuideDataAsset.isSkipedNewGuide;
}

}  // namespace

void OrderGetGoldWindow::Init(OrderGetGoldWindowItem data, OrderDataAsset* dataAsset,
                              int orderCount) {
    _orderCount = orderCount;
    _orderDataAsset = dataAsset;
    // The ad icon is hidden only while the first double is still free; with no saved board it
    // stays visible, since Btn_CLickDouble then takes the ad path.
    if (engine::Node* tv = _adTvImage.Get())
        tv->SetActive(!_orderDataAsset || !_orderDataAsset->firstDoubleGoldFree);
    FlashData(std::move(data));
    // The two texts wrap the number: with texts "A" and "B", an orderCount of 3 shows "A3B".
    const LocalizedTexts t = DynamicTexts({kCountHead, kCountTail});
    EconomyUi::SetText(
        _ordercountText.Get(),
        EconomyUi::TextAt(t, 0) + std::to_string(orderCount) + EconomyUi::TextAt(t, 1), t.font);
    OpenWindow();
}

void OrderGetGoldWindow::SetFont(const std::string& font) {
    if (font.empty()) return;
    for (engine::Text* t : {_normalGoldValue.Get(), _doubleGoldVlaue.Get(), _ordercountText.Get()})
        if (t) t->SetFontName(font);
}

void OrderGetGoldWindow::FlashData(OrderGetGoldWindowItem data) {
    _tempData = std::move(data);
    EconomyUi::SetText(_normalGoldValue.Get(), _tempData._value1);
    EconomyUi::SetText(_doubleGoldVlaue.Get(), _tempData._value2);
}

void OrderGetGoldWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    // Replace keeps a single listener per button, so capturing twice does not make one click pay
    // twice.
    if (engine::Button* b = _normalButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_CLickNormal(); }));
    if (engine::Button* b = _doubleButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_CLickDouble(); }));
}

void OrderGetGoldWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* b = _normalButton.Get()) b->Clicked().RemoveAll();
    if (engine::Button* b = _doubleButton.Get()) b->Clicked().RemoveAll();
    _tempData = {};
}

// Three orders are reported in one call carrying 3; a count of zero or less reports nothing.
void OrderGetGoldWindow::TriggerTask() const {
    if (_orderCount > 0) TaskProxy::TriggerTask(TaskType::OrderComplete, _orderCount);
}

// An empty action pays nothing, yet the task is still reported and the window still closes.
void OrderGetGoldWindow::Pay(const OrderGetGoldWindowItem::Action& action) {
    // The release forgets the claim: keep the action alive through it.
    const OrderGetGoldWindowItem::Action pay = action;
    TriggerTask();
    if (pay) pay();
    CloseWindow();
}

void OrderGetGoldWindow::Btn_CLickNormal() {
    Pay(_tempData._Action1);
}

void OrderGetGoldWindow::Btn_CLickDouble() {
    if (!_orderDataAsset || !_orderDataAsset->firstDoubleGoldFree || GuideSkipped()) {
        Enter_AD();
        return;
    }
    // Spent before paying, so that whatever the action runs already sees the free double as used.
    _orderDataAsset->firstDoubleGoldFree = false;
    Pay(_tempData._Action2);
}

// With no ad manager nothing happens and the window stays open, leaving the normal claim
// available.
void OrderGetGoldWindow::Enter_AD() {
    if (ADMgr* ads = ADMgr::Instance())
        ads->PlayAD(engine::Guard(this, [this](bool f) { IsCompleted(f); }), kDoubleAdType,
                    kDoubleAdID);
}

void OrderGetGoldWindow::IsCompleted(bool f) {
    // An ad that reports after the window closed pays nothing: the claim is gone.
    if (!f || !_tempData._Action2) return;
    Pay(_tempData._Action2);
}

QV_COMPONENT(OrderGetGoldWindow);
