/*
 * Runs the order board: it builds the rows from the save, sorts deliverable orders to the top,
 * removes delivered ones and draws new ones by weighted chance. The saved ids, heads and states
 * and the live records in _ordersInProgress are parallel lists, so an index must mean the same
 * order in each of them. A removal leads through the list's callback to GenerateOrders, which
 * fills the board up to _balanceCount, and on to ContinuouslyIncreaseOrders and SortOrder. A
 * blocker node is raised during these steps.
 */
#include "economy/orders/OrderWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/MapCFG.h"
#include "data/OrderCFG.h"
#include "data/OrderFlashProbabilityCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/WareHourseDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/common/EconomyUi.h"
#include "economy/orders/OrderGetGoldWindow.h"
#include "economy/orders/OrderGoldEffectPool.h"
#include "economy/orders/OrderGoodFingerService.h"
#include "economy/orders/OrderWareHourseShow.h"
#include "economy/orders/OrderWindowItem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ExpandCommon.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsWindow.h"
#include "platform/ADMgr.h"

void OrderWindow::Describe(engine::Fields<OrderWindow>& f) {
    using F = OrderWindow;
    f.Base<HallWindowBase>();
    f.Field("_scrollViewResue", &F::_scrollViewResue);
    f.Field("_orderItemObj", &F::_orderItemObj);
    f.Field("_btnGetAllOrders", &F::_btnGetAllOrders);
    f.Field("_btnAddOrders", &F::_btnAddOrders);
    f.Field("_CanvasGroup", &F::_CanvasGroup);
    f.Field("_sliderInfo", &F::_sliderInfo);
    f.Field("_fakeSlider", &F::_fakeSlider);
    f.Field("_goldValue", &F::_goldValue);
    f.Field("_GoldEffectPool", &F::_GoldEffectPool);
    f.Field("_GetGoldWindow", &F::_GetGoldWindow);
    f.Field("_redpoint", &F::_redpoint);
    f.Field("_GoodFingerService", &F::_GoodFingerService);
    f.Field("_WareHourseShow", &F::_WareHourseShow);
    f.Field("_singleMaxCount", &F::_singleMaxCount);
    f.Field("_pariseProbability", &F::_pariseProbability);
    f.Field("_maxOrderCount", &F::_maxOrderCount);
    f.Field("_balanceCount", &F::_balanceCount);
    f.Field("_newAddItemIDs", &F::_newAddItemIDs);
    f.Field("_isCanAddOrder", &F::_isCanAddOrder);
    f.Field("_addCount", &F::_addCount);
}

namespace {

// A batch whose every reachable kind is at its limit would redraw forever:
// after this many tries the slot gets no order.
constexpr int kMaxRedraws = 200;

constexpr int kNothingToDeliverTip = 20003;
constexpr int kAllRefreshedTip = 20020;
constexpr int kNewOrdersHead = 20035;
constexpr int kNewOrdersTail = 20036;
constexpr int kConfirmText = 30006;
constexpr int kRefreshWithReadyText = 30050;
constexpr int kRefreshText = 30051;
constexpr int kMoreSlotsText = 30052;
constexpr int kRefreshAdType = 0;
constexpr int kRefreshAdID = 1;

OrderItemState StateOf(const OrderWindowItemData& order) {
    return order.IsCompleted() ? OrderItemState::Complete : OrderItemState::UnComplete;
}

const OrderCFGDataAsset* Orders() {
    CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetGameCFG<OrderCFGDataAsset>() : nullptr;
}

int CurOrderLevel() {
    DataManager* data = DataManager::Instance();
    return data ? data->localSaveStruct.HallDataAsset.GetCurOrderLevelID() : 0;
}

// Rounds up, so a positive weight allows at least one order on a board that has slots: 9 orders at
// 0.25 give ceil(2.25) = 3. A weight of 0 gives 0, which the callers' count >= share test treats
// as already full.
int Share(int maxOrders, float weight) {
    return static_cast<int>(std::ceil(static_cast<double>(maxOrders) * weight));
}

}  // namespace

// ---- the board ---------------------------------------------------------------

bool OrderWindow::TakeData() {
    DataManager* data = DataManager::Instance();
    if (!data) {
        engine::Log::Error("OrderWindow: 没有存档");
        return false;
    }
    // These pointers lead into the save data itself, so changing the board through them changes
    // what is saved.
    _orderDataAsset = &data->localSaveStruct.OrderDataAsset;
    _wareHourseData = &data->localSaveStruct.WareHourseDataAsset;
    _hallData = &data->localSaveStruct.HallDataAsset;
    // Only a missing save makes this fail. Missing tables still return true, so code that uses a
    // table has to check it for null.
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        _mapCfg = cfg->GetGameCFG<MapCFGDataAsset>();
        _flashProbability = cfg->GetGameCFG<OrderFlashProbabilityCFGDataAsset>();
        _orderCfg = cfg->GetGameCFG<OrderCFGDataAsset>();
        _specialtyCfg = cfg->GetGameCFG<SpecialtyCFGDataAsset>();
    }
    if (!_orderCfg) engine::Log::Error("OrderWindow: 没有订单配置");
    return true;
}

void OrderWindow::InitWindow() {
    HallWindowBase::InitWindow();
    _newAddItemIDs.clear();
    _isCanAddOrder = false;
    SetBlocker(false);
    if (!TakeData()) return;
    if (OrderGoodFingerService* finger = _GoodFingerService.Get()) finger->Init(this);
    OrderDataAsset& board = *_orderDataAsset;
    const int count = board.OrdersCount();
    // Both limits start at the saved count and GrowBoard raises them together. _balanceCount is
    // what a refill fills up to; _maxOrderCount is the base of the level shares and the size of a
    // full refresh.
    _maxOrderCount = _balanceCount = count;
    ScrollViewResue* list = _scrollViewResue.Get();
    if (list) list->_poolCount = count;
    _tempDataList.clear();
    _ordersInProgress.clear();
    _tempIntList.clear();
    // The saved states are rebuilt from scratch, since the stock may have changed since they were
    // written.
    board.ordersStates.clear();
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        // The head list may be shorter than the id list; an order without an entry gets head 0.
        const int head = k < board.ordersHeadIDs.size() ? board.ordersHeadIDs[k] : 0;
        auto order = std::make_shared<OrderWindowItemData>(board.ordersIDs[k], 0, head);
        // The record is refreshed before StateOf reads whether it is complete.
        order->FlashData();
        board.ordersStates.push_back(StateOf(*order));
        _tempDataList.push_back(order);
        // The row data and the live list share one record, so a change to it is seen through both.
        _ordersInProgress.push_back(order);
    }
    if (list)
        list->BuildContent(_orderItemObj.Get(), _tempDataList);
    else
        engine::Log::Error("OrderWindow: 没有订单列表");
    for (auto& cell : _orderWindowItems)
        if (OrderWindowItem* c = cell.Get()) c->CloseIsNew();
    // Sorting, gauges and the growth check wait for the window to open. Growth starts a routine,
    // and GenerateOrders reports that as refused when the window is not active.
    OnWindowOpen.Add(engine::Action::Bind(this, &OrderWindow::OnOpened));
}

void OrderWindow::OnOpened() {
    SortOrder(nullptr);
    SetGoldValue();
    FlashSlider();
    FlashBtnRedPoint();
    if (OrderWareHourseShow* show = _WareHourseShow.Get()) show->FlashInfo();
    CheckOrderCount();
}

// Hooks up scrolling and the two buttons; ReleaseWindow undoes exactly this, so the two have to be
// kept as a pair.
void OrderWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (ScrollViewResue* list = _scrollViewResue.Get()) list->AddActionForOnValueChanged();
    if (engine::Button* b = _btnAddOrders.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_AddOrders(); }));
    if (engine::Button* b = _btnGetAllOrders.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { BtnOneCLick(); }));
}

void OrderWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (ScrollViewResue* list = _scrollViewResue.Get()) list->RemoveActionForOnValueChanged();
    if (engine::Button* b = _btnAddOrders.Get()) b->Clicked().RemoveAll();
    if (engine::Button* b = _btnGetAllOrders.Get()) b->Clicked().RemoveAll();
}

void OrderWindow::SetBlocker(bool on) {
    if (engine::Node* blocker = _CanvasGroup.Get()) blocker->SetActive(on);
}

// Takes one order out of the saved lists and the live records together, which keeps the indexes
// aligned. A bad index is logged and changes nothing. The list row is left alone: the callers
// remove it through BulkRemoveItem.
bool OrderWindow::RemoveAt(int index) {
    if (!_orderDataAsset || index < 0 || index >= _orderDataAsset->OrdersCount()) {
        engine::Log::Error("OrderWindow: 没有第 " + std::to_string(index) + " 个订单");
        return false;
    }
    OrderDataAsset& board = *_orderDataAsset;
    const auto at = [index](auto& list) {
        // The length is tested for each list, because heads, states or records may be shorter than
        // the ids.
        if (static_cast<size_t>(index) < list.size()) list.erase(list.begin() + index);
    };
    at(board.ordersIDs);
    at(board.ordersHeadIDs);
    at(board.ordersStates);
    at(_ordersInProgress);
    return true;
}

// Writes the saved lists only. The caller must add the record to _ordersInProgress at the same
// end, or the indexes drift apart.
void OrderWindow::PushSaved(const OrderWindowItemData& order, bool front) {
    OrderDataAsset& board = *_orderDataAsset;
    const auto put = [front](auto& list, auto value) {
        list.insert(front ? list.begin() : list.end(), value);
    };
    put(board.ordersIDs, order.GetItemID());
    put(board.ordersHeadIDs, order._headId);
    put(board.ordersStates, StateOf(order));
}

void OrderWindow::MarkNewAtTop() {
    // The marks are row positions, so an insertion at the top moves the earlier ones down by one:
    // {0, 2} becomes {1, 3, 0}.
    for (int& at : _newAddItemIDs) ++at;
    _newAddItemIDs.push_back(0);
}

void OrderWindow::ShowNewOrdersToast(int count) {
    const LocalizedTexts t = DynamicTexts({kNewOrdersHead, kNewOrdersTail});
    EconomyUi::Toast(EconomyUi::TextAt(t, 0) + std::to_string(count) + EconomyUi::TextAt(t, 1),
                     t.font);
}

void OrderWindow::FlashGauges() {
    FlashSlider();
    FlashBtnRedPoint();
    if (OrderWareHourseShow* show = _WareHourseShow.Get()) show->FlashInfo();
}

void OrderWindow::SortOrder(Action action) {
    _tempIntList.clear();
    if (_orderDataAsset) {
        // Deliverable orders to the top, each group keeping its order; the
        // saved states are rewritten by the cells as the list refills them.
        OrderDataAsset& board = *_orderDataAsset;
        std::vector<int> ids, heads;
        std::vector<OrderPtr> records;
        std::vector<int> restIds, restHeads;
        std::vector<OrderPtr> rest;
        // Split in one pass: ids 1, 2, 3, 4 with only 2 and 4 complete come out as 2, 4, 1, 3. A
        // null record counts as not complete, and a missing head as 0.
        for (size_t i = 0; i < _ordersInProgress.size() && i < board.ordersIDs.size(); ++i) {
            const OrderPtr& order = _ordersInProgress[i];
            const bool done = order && order->IsCompleted();
            const int head = i < board.ordersHeadIDs.size() ? board.ordersHeadIDs[i] : 0;
            (done ? ids : restIds).push_back(board.ordersIDs[i]);
            (done ? heads : restHeads).push_back(head);
            (done ? records : rest).push_back(order);
        }
        // The sorted lists are used only if records and ids match in number; with a mismatch the
        // loop has covered just the shorter part, and storing its result would lose orders.
        if (_ordersInProgress.size() == board.ordersIDs.size()) {
            ids.insert(ids.end(), restIds.begin(), restIds.end());
            heads.insert(heads.end(), restHeads.begin(), restHeads.end());
            records.insert(records.end(), rest.begin(), rest.end());
            board.ordersIDs = std::move(ids);
            board.ordersHeadIDs = std::move(heads);
            _ordersInProgress = std::move(records);
        } else {
            engine::Log::Error("OrderWindow: 订单记录与存档不一致，不排序");
        }
    }
    if (ScrollViewResue* list = _scrollViewResue.Get()) {
        list->SortOrders(0, engine::Guard(this, [this, action] {
                             SetBlocker(false);
                             if (action) action();
                         }));
    }
    if (action) action();
    SetBlocker(false);
}

// With 3 of 12 orders complete the text reads 3/12 and the bar runs to 0.25; an empty board gives
// 0/0 and an empty bar. The running tween is killed so that only the newest target is followed.
void OrderWindow::FlashSlider() {
    int ready = 0;
    for (const OrderPtr& order : _ordersInProgress)
        if (order && order->IsCompleted()) ++ready;
    const int all = static_cast<int>(_ordersInProgress.size());
    EconomyUi::SetText(_sliderInfo.Get(), std::to_string(ready) + "/" + std::to_string(all));
    if (engine::Image* fill = _fakeSlider.Get()) {
        slider_.Kill();
        slider_ = engine::tween::FillTo(fill, all > 0 ? static_cast<float>(ready) / all : 0,
                                        kSliderSeconds)
                      .SetTarget(this);
    }
}

void OrderWindow::FlashBtnRedPoint() {
    bool any = false;
    for (const OrderPtr& order : _ordersInProgress)
        if (order && order->IsCompleted()) any = true;
    ChangenRedPoint(any);
}

void OrderWindow::ChangenRedPoint(bool show) {
    if (engine::Node* dot = _redpoint.Get()) dot->SetActive(show);
}

void OrderWindow::CheckOrderCount() {
    OrderGoodFingerService* finger = _GoodFingerService.Get();
    if (!finger || !_orderDataAsset) return;
    const int target = finger->GetGoodFingerFullOrderCount();
    const int count = _orderDataAsset->OrdersCount();
    // The board only ever grows here: 6 orders against a target of 8 add 2, while a target at or
    // below the present count changes nothing.
    if (count >= target) return;
    _isCanAddOrder = true;
    _addCount = target - count;
    AddOrderCountOut(target - count);
}

void OrderWindow::AddOrderCountOutSide(int addCount1) {
    _isCanAddOrder = true;
    _addCount = addCount1;
    AddOrderCountOut(addCount1);
}

// Only arms the growth. AddOrderCount offers it to the player when a refill finds the board full
// or has finished inserting; AddOrderCountOutSide grows at once instead.
void OrderWindow::SatrtAddOrder(int count) {
    _isCanAddOrder = true;
    _addCount = count;
}

// The limits and the extra rows come first, because GenerateOrders draws as many orders as
// _balanceCount exceeds the saved count. With 6 orders on a full board, growing by 2 raises the
// limit to 8 and draws 2.
void OrderWindow::GrowBoard(int n) {
    _maxOrderCount += n;
    _balanceCount += n;
    if (ScrollViewResue* list = _scrollViewResue.Get()) {
        list->_poolCount += n;
        for (int i = 0; i < n; ++i) list->BuildOneScrollViewItem();
    }
    GenerateOrders(true);
}

void OrderWindow::AddOrderCountOut(int n) {
    if (!_isCanAddOrder) return;
    // The flag is used up before growing, so the AddOrderCount call at the end of this refill
    // returns early and opens no dialog for the same growth.
    _isCanAddOrder = false;
    if (!_orderDataAsset && !TakeData()) return;
    GrowBoard(n);
}

void OrderWindow::AddOrderCount(int n) {
    // The flag stays set until the player confirms, so a dialog closed without confirming is
    // offered again after a later refill.
    if (!_isCanAddOrder) return;
    TipsWindow* tips = EconomyUi::Tips("OrderWindow");
    if (!tips) return;
    const LocalizedTexts t = DynamicTexts({kMoreSlotsText, kConfirmText});
    tips->SetFont(t.font);
    // The callback keeps a handle rather than the raw pointer, since the dialog may be gone by the
    // time it runs.
    engine::Handle<TipsWindow> dialog(tips);
    tips->OpenTipsWindow(EconomyUi::TextAt(t, 0) + std::to_string(_addCount), false, true, "",
                         EconomyUi::TextAt(t, 1),
                         engine::Guard(this,
                                       [this, n, dialog] {
                                           // A second tap while the refill runs adds nothing.
                                           if (!_isCanAddOrder) return;
                                           _isCanAddOrder = false;
                                           GrowBoard(n);
                                           if (TipsWindow* d = dialog.Get()) d->CloseWindow();
                                       }),
                         nullptr, false, false, false);
}

// Seeds the working list with the saved ids, and each draw adds its own, so the limits count the
// board and the batch together. The result is shorter than n when some draws find nothing.
std::vector<OrderWindow::OrderPtr> OrderWindow::DrawOrders(int n) {
    std::vector<OrderPtr> drawn;
    StartBuildList();
    for (int i = 0; i < n; ++i)
        if (OrderPtr order = BuilDOneOrder(_buildTempList, nullptr)) drawn.push_back(order);
    ResetBuildList();
    return drawn;
}

OrderWindow::OrderPtr OrderWindow::DrawReplacing(const std::vector<int>* exclude) {
    if (OrderPtr order = BuilDOneOrder(_buildTempList, exclude)) return order;
    // Too few kinds besides the old ones: an old kind rather than a lost slot.
    return exclude ? BuilDOneOrder(_buildTempList, nullptr) : nullptr;
}

void OrderWindow::GenerateOrders(bool isdic) {
    if (!_orderDataAsset) return;
    const int count = _orderDataAsset->OrdersCount();
    // A full board is where the refill chain stops: the blocker is lowered, the gauges are redrawn
    // and an armed growth is offered. With a limit of 9 and 7 saved orders the code below draws 2.
    if (count >= _balanceCount) {
        SetBlocker(false);
        FlashGauges();
        AddOrderCount(_addCount);
        return;
    }
    std::vector<OrderPtr> orders = DrawOrders(_balanceCount - count);
    if (orders.empty()) {
        // Nothing could be drawn (logged by the draw): the slots stay empty.
        SetBlocker(false);
        FlashGauges();
        return;
    }
    // The size has to be read before the vector is moved into the routine.
    const int drawn = static_cast<int>(orders.size());
    if (!StartRoutine(ContinuouslyIncreaseOrders(std::move(orders), isdic),
                      "ContinuouslyIncreaseOrders"))
        engine::Log::Error("OrderWindow: 未激活，新订单没有加入");
    ShowNewOrdersToast(drawn);
}

engine::Routine OrderWindow::ContinuouslyIncreaseOrders(std::vector<OrderPtr> orders, bool isdic) {
    SetBlocker(true);
    // The orders are saved before any scrolling or animation, so closing the window midway does
    // not lose them. Until the callback below adds the records, the saved lists are longer than
    // the live one, and SortOrder would decline to sort.
    for (const OrderPtr& order : orders) PushSaved(*order, true);
    // The callback holds its own copy of the shared pointers, because it may run after the routine
    // has ended and its argument is gone.
    auto reached = engine::Guard(this, [this, orders, isdic] {
        ScrollViewResue::DataList items;
        for (const OrderPtr& order : orders) {
            MarkNewAtTop();
            // Inserting one by one at the front repeats what PushSaved did: A then B gives B, A,
            // then the older orders, in both places.
            _ordersInProgress.insert(_ordersInProgress.begin(), order);
            items.push_back(order);
        }
        FlashGauges();
        auto done = engine::Guard(this, [this] {
            SortOrder(nullptr);
            AddOrderCount(_addCount);
        });
        ScrollViewResue* list = _scrollViewResue.Get();
        if (!list)
            done();
        else if (isdic)
            list->BulkInsertItemForDirect(0, std::move(items), done);
        else
            list->BulkInsertItem(0, std::move(items), done);
    });
    // The rows are inserted once the list has scrolled to the top, where they appear. Without a
    // list the same steps run directly, so the data still stays in step.
    if (ScrollViewResue* list = _scrollViewResue.Get())
        list->ControlScrollToTop(reached);
    else
        reached();
    co_await endOfFrame_;
}

// Removes one order by its position; the id argument takes no part. After a good removal the
// blocker stays up through the refill, and a bad index lowers it again at once.
void OrderWindow::DeleteFingerOneOrder(int delitembaseid, int delitemdataindex) {
    (void)delitembaseid;
    EconomyUi::Event("dingdan_djjf");
    SetBlocker(true);
    if (!RemoveAt(delitemdataindex)) {
        SetBlocker(false);
        return;
    }
    if (OrderGoodFingerService* finger = _GoodFingerService.Get()) finger->TriggerUpgrad(1);
    // The refill is passed as a callback, so new rows are inserted only after the list is done
    // removing the old one.
    auto refill = engine::Guard(this, [this] { GenerateOrders(false); });
    if (ScrollViewResue* list = _scrollViewResue.Get())
        list->BulkRemoveItem({delitemdataindex}, refill);
    else
        refill();
}

// Works out what can be delivered now without touching the real stock or the board. It leaves
// ascending positions in _collectedCompletedOrders and the fee sum in _allOrderCost, and
// DeleteAllCompletedOrders uses both, so the positions hold only while the board stays unchanged.
int OrderWindow::Btn_GetAllOrders() {
    _collectedCompletedOrders.clear();
    int total = 0;
    if (_wareHourseData) {
        // Served on a copy, top first, so that orders competing for the same
        // goods are not all counted as deliverable.
        WareHourseDataAsset stock(*_wareHourseData);
        for (size_t i = 0; i < _ordersInProgress.size(); ++i) {
            const OrderPtr& order = _ordersInProgress[i];
            // With 5 units in stock and orders asking for 3, 4 and 2 of them, the first is taken,
            // the second fails on the 2 left, and the third still fits.
            if (!order ||
                !stock.IsSufficientInventory(order->_needItems(), order->_needItemsCount()))
                continue;
            _collectedCompletedOrders.push_back(static_cast<int>(i));
            stock.DeductItems(order->_needItems(), order->_needItemsCount());
            total += order->_orderFee();
        }
    }
    _allOrderCost = total;
    return total;
}

void OrderWindow::BtnOneCLick() {
    const int total = Btn_GetAllOrders();
    if (total == 0) {
        HallRoomWindowFactory::ShowTips(kNothingToDeliverTip);
        return;
    }
    OrderGetGoldWindow* claim = _GetGoldWindow.Get();
    if (!claim) {
        engine::Log::Error("OrderWindow: 没有领取金币窗口");
        return;
    }
    const LocalizedText unit = DynamicText(EconomyUi::kGoldUnitText);
    claim->SetFont(unit.font);
    // The two choices differ by the factor handed on: a total of 120 is offered as +120 and +240.
    // Stock and gold change only when one of them is chosen.
    OrderGetGoldWindowItem item(
        "+" + std::to_string(total) + unit.text, "+" + std::to_string(2 * total) + unit.text,
        engine::Guard(this, [this] { DeleteAllCompletedOrders(1); }), engine::Guard(this, [this] {
            DeleteAllCompletedOrders(2);
            EconomyUi::Event("dingdan_sbjf");
        }));
    claim->Init(std::move(item), _orderDataAsset, completeOrdercount());
}

void OrderWindow::DeleteAllCompletedOrders(int beishu) {
    EconomyUi::Event("dingdan_yjjf");
    SetBlocker(true);
    if (OrderGoodFingerService* finger = _GoodFingerService.Get())
        finger->TriggerUpgrad(completeOrdercount());
    std::vector<int> removed;
    // Goes from the highest position down, so a removal does not shift the ones still to come: for
    // {1, 3}, 3 goes first and 1 stays valid.
    for (auto it = _collectedCompletedOrders.rbegin(); it != _collectedCompletedOrders.rend();
         ++it) {
        const int at = *it;
        if (at < 0 || static_cast<size_t>(at) >= _ordersInProgress.size()) continue;
        // The goods are deducted while the record is still in the list; RemoveAt drops it right
        // after.
        if (const OrderPtr& order = _ordersInProgress[static_cast<size_t>(at)]; order)
            order->DeductionWarehouseitems();
        // Only positions really removed are passed on, and putting each in front restores
        // ascending order for the list.
        if (RemoveAt(at)) removed.insert(removed.begin(), at);
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAduioDelete();
    // The coins start from the rows' positions, so they are launched before the list is told to
    // remove those rows.
    PlayAllCompleteOrderGoldEffect();
    auto refill = engine::Guard(this, [this] { GenerateOrders(false); });
    if (ScrollViewResue* list = _scrollViewResue.Get())
        list->BulkRemoveItem(removed, refill);
    else
        refill();
    // Uses the sum stored by Btn_GetAllOrders, because the removed orders can no longer be added
    // up here.
    EconomyHall::ChangeGold(beishu * _allOrderCost, engine::Guard(this, [this] { SetGoldValue(); }),
                            true);
    if (TipsWindow* tips = EconomyUi::Tips("OrderWindow"); tips && tips->IsShown())
        tips->BtnClick_CloseWindow();
}

void OrderWindow::Btn_AddOrders() {
    // The delivery plan is run just to learn whether anything could be delivered, which selects
    // the wording of the prompt; nothing is delivered by it.
    const bool any = Btn_GetAllOrders() > 0;
    TipsWindow* tips = EconomyUi::Tips("OrderWindow");
    if (!tips) return;
    const LocalizedTexts t = DynamicTexts({kRefreshWithReadyText, kRefreshText, kConfirmText});
    tips->SetFont(t.font);
    tips->OpenTipsWindow(EconomyUi::TextAt(t, any ? 0 : 1), false, true, "",
                         EconomyUi::TextAt(t, 2), engine::Guard(this, [this] { Enter_AD(); }),
                         nullptr, false, true, true);
}

void OrderWindow::Enter_AD() {
    EconomyUi::Event("dingdan_sx");
    if (ADMgr* ads = ADMgr::Instance())
        ads->PlayAD(engine::Guard(this, [this](bool ok) { IsAdCompleted(ok); }), kRefreshAdType,
                    kRefreshAdID);
}

void OrderWindow::IsAdCompleted(bool ok) {
    // An ad that was not completed leaves the board as it is.
    if (!ok) return;
    if (!StartRoutine(RemoveAllOrders(), "RemoveAllOrders"))
        engine::Log::Error("OrderWindow: 未激活，订单没有刷新");
    if (TipsWindow* tips = EconomyUi::Tips("OrderWindow")) tips->CloseWindow();
}

// Collects the first child of each cell. The slide animations move this inner node and leave the
// cell's own position to the list. Cells without a child are skipped.
std::vector<engine::Node*> OrderWindow::RowContents() const {
    std::vector<engine::Node*> rows;
    if (ScrollViewResue* list = _scrollViewResue.Get())
        for (const auto& cell : list->_scrollViewItems)
            if (ScrollViewItemBase* c = cell.Get(); c && c->GetNode()->ChildCount() > 0)
                rows.push_back(c->GetNode()->GetChild(0));
    return rows;
}

engine::Routine OrderWindow::RemoveAllOrders() {
    ScrollViewResue* list = _scrollViewResue.Get();
    if (list) list->ControlScrollToTop();
    SetBlocker(true);
    if (list) list->EnableScrollViewDrag(false);
    if (!_orderDataAsset) co_return;
    // The old board stays saved until its replacement is drawn.
    _tempIntList = _orderDataAsset->ordersIDs;
    // Starts empty rather than from the saved ids, since the whole board is being replaced and the
    // limits should count only the new batch.
    _buildTempList.clear();
    std::vector<OrderPtr> drawn;
    for (int i = 0; i < _maxOrderCount; ++i) {
        // No old kind comes back, as far as the table allows.
        if (OrderPtr order = DrawReplacing(&_tempIntList)) drawn.push_back(order);
        // One draw per frame spreads the work, so a large board does not stall a single frame.
        co_await engine::WaitFrame{};
    }
    ResetBuildList();
    // ReplaceBoard stores the new orders before the first row moves, so an interrupted animation
    // still leaves a complete new board. If nothing was drawn, blocker and dragging are put back
    // and the old board remains.
    if (!_orderDataAsset || !ReplaceBoard(drawn)) {
        SetBlocker(false);
        if (ScrollViewResue* l = _scrollViewResue.Get()) l->EnableScrollViewDrag(true);
        co_return;
    }
    ShowNewOrdersToast(_maxOrderCount);
    AudioSourceManager* audio = AudioSourceManager::Instance();
    if (audio) audio->PlayAduioDelete();
    const float width = static_cast<float>(engine::Screen::Width());
    // The old rows leave to the right by one screen width, each starting a little after the one
    // before.
    for (engine::Node* row : RowContents()) {
        engine::tween::LocalMoveX(row, width, kWait2).SetEase(engine::Ease::InBack).SetTarget(this);
        co_await _wait1;
        co_await engine::WaitFrame{};
    }
    co_await _wait2;
    // The list is looked up again after the waits, as it may have gone meanwhile. Its data is
    // exchanged here, between the slide out and the slide in, to keep the change out of view.
    if ((list = _scrollViewResue.Get())) {
        list->itemDataList = _tempDataList;
        list->ReloadData();
    }
    FlashGauges();
    // The rows are collected anew after the reload. Each is put one screen width to the left and
    // slides back to x = 0, keeping its y and z.
    for (engine::Node* row : RowContents()) {
        engine::Vec3 p = row->LocalPosition();
        row->SetLocalPosition({-width, p.y, p.z});
        engine::tween::LocalMoveX(row, 0, kWait2).SetEase(engine::Ease::OutBack).SetTarget(this);
        if (audio) audio->PlayAudioOrderFlash();
        co_await _wait1;
        co_await engine::WaitFrame{};
    }
    co_await _wait2;
    // SortOrder also lowers the blocker raised at the start; the action passed to it gives
    // dragging back.
    SortOrder(engine::Guard(this, [this] {
        if (ScrollViewResue* l = _scrollViewResue.Get()) l->EnableScrollViewDrag(true);
    }));
    co_await engine::WaitFrame{};
}

// The same replacement as RemoveAllOrders, but drawn within one call and without animation, so it
// needs no active window to run a routine. The tip appears only if the board was really replaced.
void OrderWindow::FlashAllOrdes_Public() {
    if (!_orderDataAsset && !TakeData()) return;
    _tempIntList = _orderDataAsset->ordersIDs;
    _buildTempList.clear();
    std::vector<OrderPtr> drawn;
    for (int i = 0; i < _maxOrderCount; ++i)
        if (OrderPtr order = DrawReplacing(&_tempIntList)) drawn.push_back(order);
    ResetBuildList();
    if (!ReplaceBoard(drawn)) return;
    HallRoomWindowFactory::ShowTips(kAllRefreshedTip);
}

bool OrderWindow::ReplaceBoard(const std::vector<OrderPtr>& orders) {
    if (orders.empty()) {
        // A broken order table draws nothing: the player keeps the board.
        engine::Log::Error("OrderWindow: 没有抽到新订单，订单保持不变");
        return false;
    }
    OrderDataAsset& board = *_orderDataAsset;
    board.ordersIDs.clear();
    board.ordersHeadIDs.clear();
    board.ordersStates.clear();
    _ordersInProgress.clear();
    _tempDataList.clear();
    for (const OrderPtr& order : orders) {
        // Appended, not put in front, so that the saved lists, the records and the row data share
        // the order of drawing.
        PushSaved(*order, false);
        // Every order is new: the marks end on every position.
        MarkNewAtTop();
        _ordersInProgress.push_back(order);
        _tempDataList.push_back(order);
    }
    return true;
}

void OrderWindow::SetGoldValue() {
    EconomyUi::SetText(_goldValue.Get(), EconomyHall::GoldText());
}

void OrderWindow::PlayGoldEffecf(engine::Vec3 start, engine::Vec3 end) {
    OrderGoldEffectPool* pool = _GoldEffectPool.Get();
    if (OrderGoldEffectItem* coin = pool ? pool->GetOneEffect() : nullptr)
        coin->PlayEffect(start, end);
}

void OrderWindow::PlayOneEffect(int index) {
    ScrollViewResue* list = _scrollViewResue.Get();
    engine::UiRect* content = list ? list->contentRectTransform.Get() : nullptr;
    engine::Text* gold = _goldValue.Get();
    // The index counts the children of the list's content node; one without a row simply plays no
    // coin.
    if (!content || !gold || index < 0 || index >= content->GetNode()->ChildCount()) return;
    PlayGoldEffecf(content->GetNode()->GetChild(index)->Position(), gold->GetNode()->Position());
}

void OrderWindow::PlayAllCompleteOrderGoldEffect() {
    for (int i = 0; i < completeOrdercount(); ++i) PlayOneEffect(i);
}

void OrderWindow::InsertFingerOneOrder(int insertIndex,
                                       std::shared_ptr<IScrollViewItemDataBase> item) {
    for (int& at : _newAddItemIDs) ++at;
    _newAddItemIDs.push_back(insertIndex);
    auto order = std::dynamic_pointer_cast<OrderWindowItemData>(item);
    if (ScrollViewResue* list = _scrollViewResue.Get()) list->InsertItem(insertIndex, item);
    // An index equal to the size appends. An item of another type reaches the list but gets no
    // live record, and the saved lists are not written here.
    if (order && insertIndex >= 0 && static_cast<size_t>(insertIndex) <= _ordersInProgress.size())
        _ordersInProgress.insert(_ordersInProgress.begin() + insertIndex, order);
}

// ---- drawing new orders ------------------------------------------------------

void OrderWindow::StartBuildList() {
    DataManager* data = DataManager::Instance();
    // A copy, so the draws can add to it without touching the saved ids.
    _buildTempList = data ? data->localSaveStruct.OrderDataAsset.ordersIDs : std::vector<int>{};
}

void OrderWindow::ResetBuildList() {
    _buildTempList.clear();
}

std::shared_ptr<OrderWindowItemData> OrderWindow::BuilDOneOrder(const std::vector<int>& nowIDs,
                                                                const std::vector<int>* removeids) {
    int roll = -1;
    // nowIDs is often _buildTempList itself, so the new id may be added only after the draw has
    // finished reading the list. Once added, it counts towards the limits of the next draw.
    const int id = GetOneOrderID(roll, nowIDs, removeids);
    if (id == -1) return nullptr;
    _buildTempList.push_back(id);
    return std::make_shared<OrderWindowItemData>(id, CurOrderLevel(), GetHeadId());
}

bool OrderWindow::GetNextLevleOrderCountIsFull(int level, float probility,
                                               const std::vector<int>& nowIDs) const {
    const OrderCFGDataAsset* orders = Orders();
    int count = 0;
    const OrderCFG* row = nullptr;
    for (int id : nowIDs)
        if (orders && orders->TryGetOrdercfg(id, row) && row->_orderLevel == level) ++count;
    // A weight doubles as a cap: on a board of 8 with weight 0.25 the level is full at 2 orders.
    // Ids missing from the table are not counted. The level is a parameter, and the draw also asks
    // this about the level below.
    return count >= Share(_maxOrderCount, probility);
}

bool OrderWindow::GetLevelOrderTypeCountIsFull(int levle, int type, float probility,
                                               const std::vector<int>& nowIDs) const {
    const OrderCFGDataAsset* orders = Orders();
    int count = 0;
    const OrderCFG* row = nullptr;
    for (int id : nowIDs)
        if (orders && orders->TryGetOrdercfg(id, row) && row->_orderLevel == levle &&
            row->_orderType == type)
            ++count;
    return count >= Share(_maxOrderCount, probility);
}

// Rolls a level by weight, then a kind within it, and returns -1 if none can be had. In the first
// weights, entry 0 stands for the level above, 1 for the current and 2 for the one below; in the
// second, 0 is single and 1 is mixed.
int OrderWindow::GetOneOrderID(int& level, const std::vector<int>& nowIDs,
                               const std::vector<int>* removeIDs) {
    _pronility.clear();
    _pronility_curCityChoose.clear();
    level = -1;
    CFGMananger* cfg = CFGMananger::Instance();
    const auto* flash = cfg ? cfg->GetGameCFG<OrderFlashProbabilityCFGDataAsset>() : nullptr;
    const auto* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    const int L = CurOrderLevel();
    // The size checks cover every fixed index used below: three level weights and two kind
    // weights.
    if (!flash || L < 0 || static_cast<size_t>(L) >= flash->_flashProbability.size() ||
        flash->_flashProbability[static_cast<size_t>(L)]._cityProbability.size() < 3 ||
        flash->_flashProbability[static_cast<size_t>(L)]._mixAndSingleProbability.size() < 2) {
        engine::Log::Error("OrderWindow: 订单等级 " + std::to_string(L) + " 没有抽取权重");
        return -1;
    }
    const OrderFlashProbabilityCFG& row = flash->_flashProbability[static_cast<size_t>(L)];
    // The weights are copied because they are changed below; the table has to keep its values for
    // the next draw.
    _pronility = row._cityProbability;
    _pronility_curCityChoose = row._mixAndSingleProbability;
    std::vector<float>& p = _pronility;
    std::vector<float>& q = _pronility_curCityChoose;
    const int cities = maps ? static_cast<int>(maps->_mapCfgs.size()) : 0;
    const bool hasNext = L < cities - 1;
    // A level that is full or does not exist hands its weight to the current one, so the sum stays
    // the same: {0.25, 0.5, 0.25} becomes {0, 0.75, 0.25}.
    if (!hasNext || GetNextLevleOrderCountIsFull(L + 1, p[0], nowIDs)) {
        p[1] += p[0];
        p[0] = 0;
    }
    if (L >= 1 && GetNextLevleOrderCountIsFull(L - 1, p[2], nowIDs)) {
        p[1] += p[2];
        p[2] = 0;
    }
    // The level is rolled once, before the loop; later tries pick another kind but stay on this
    // level.
    level = ExpandCommon::RadomForProbability(p);
    engine::Log::Info("随机数---------->" + std::to_string(level));

    int c = -1;
    for (int tries = 0;; ++tries) {
        if (tries == kMaxRedraws) {
            engine::Log::Error("OrderWindow: 订单等级 " + std::to_string(L) +
                               " 的订单都已达上限，此格不出订单");
            return -1;
        }
        if (level == 0) {
            // The level above supplies single orders only.
            if (hasNext) RandomID(L + 1, c, removeIDs, 0);
        } else if (level == 1) {
            // Once mixed orders reach their share, their weight goes to the single ones. Repeating
            // this on a later try does no harm, as q[1] is then 0.
            if (GetLevelOrderTypeCountIsFull(L, 1, q[1], nowIDs)) {
                q[0] += q[1];
                q[1] = 0;
            }
            RandomID(L, c, removeIDs, ExpandCommon::RadomForProbability(q));
        } else if (level == 2) {
            // The level below is asked for mixed orders; RandomID turns to its single ones if it
            // has none.
            if (L >= 1) RandomID(L - 1, c, removeIDs, 1);
        }
        // No pick at all ends the draw; a kind at its limit is drawn again.
        if (c == -1 || GetOrderCountForID(c) < _singleMaxCount) return c;
    }
}

void OrderWindow::RandomID(int level, int& orderId, const std::vector<int>* removeIDs,
                           int ordertype) {
    // Set first, so that each early return below reports no pick.
    orderId = -1;
    const OrderCFGDataAsset* orders = Orders();
    if (!orders || level < 0 || static_cast<size_t>(level) >= orders->_allLevelOrder.size()) {
        engine::Log::Error("OrderWindow: 没有订单等级 " + std::to_string(level) + " 的订单");
        return;
    }
    const OrderCFGListItem& kinds = orders->_allLevelOrder[static_cast<size_t>(level)];
    const std::vector<OrderCFG>* list = nullptr;
    if (ordertype == 1)
        list = kinds._mixOrders.empty() ? &kinds._singleOrders : &kinds._mixOrders;
    else if (ordertype == 0)
        list = &kinds._singleOrders;
    if (!list) return;
    // A uniform pick among the kinds not excluded: what drawing again while
    // the pick is excluded comes to, without its endless case.
    std::vector<int> allowed;
    for (const OrderCFG& row : *list)
        if (!removeIDs ||
            std::find(removeIDs->begin(), removeIDs->end(), row._orderID) == removeIDs->end())
            allowed.push_back(row._orderID);
    // With every kind excluded the result stays -1, which ends the draw and lets DrawReplacing try
    // again without the exclusion.
    if (allowed.empty()) return;
    // The upper bound is used as exclusive: with 4 kinds the index has to stay within 0 to 3.
    orderId =
        allowed[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(allowed.size())))];
}

// Counts in the working list and not in the save, so that list must be seeded or cleared before a
// batch is drawn.
int OrderWindow::GetOrderCountForID(int orderID) const {
    return static_cast<int>(std::count(_buildTempList.begin(), _buildTempList.end(), orderID));
}

int OrderWindow::GetHeadId() const {
    return engine::Random::Int(0, EconomyHall::OrderHeadSpritesCount());
}

QV_COMPONENT(OrderWindow);
