/*
 * Fills one recycled list cell with an order and runs its two buttons. The list passes in a data
 * object, but the cell prefers the board's own record at the same index, so most steps depend on
 * the cached board window. The want slots are filled from the order and the warehouse first, and
 * the city shown or visited is then worked out from those slots. The complete button opens the
 * claim window, whose two choices come back here to pay, deduct the goods and have the board
 * remove the order. The other button closes the board and goes to the city of the first good still
 * missing.
 */
#include "economy/orders/OrderWindowItem.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/SpecialtyCFG.h"
#include "data/WareHourseDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/common/EconomyUi.h"
#include "economy/orders/OrderGetGoldWindow.h"
#include "economy/orders/OrderWantItem.h"
#include "economy/orders/OrderWindow.h"
#include "economy/orders/OrderWindowItemData.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/windows/HallRoomWindowFactory.h"

void OrderWindowItem::Describe(engine::Fields<OrderWindowItem>& f) {
    using F = OrderWindowItem;
    f.Field("_WantItems", &F::_WantItems);
    f.Field("_rewardValue", &F::_rewardValue);
    f.Field("_redPoint", &F::_redPoint);
    f.Field("_isNew", &F::_isNew);
    f.Field("_uncompletedBg", &F::_uncompletedBg);
    f.Field("_completedBg", &F::_completedBg);
    f.Field("_nuCompleteObj", &F::_nuCompleteObj);
    f.Field("_completeObj", &F::_completeObj);
    f.Field("_completeButton", &F::_completeButton);
    f.Field("_unCompleteButton", &F::_unCompleteButton);
    f.Field("_headImage", &F::_headImage);
    f.Field("_orderInfoSingle", &F::_orderInfoSingle);
    f.Field("_orderInfoMix", &F::_orderInfoMix);
    f.Field("_orderTypeCityBg", &F::_orderTypeCityBg);
    f.Field("_curItemID", &F::_curItemID);
    f.Field("_curItemIndex", &F::_curItemIndex);
    f.Field("_orderItemState", &F::_orderItemState,
            engine::Within(OrderItemState::Post, OrderItemState::Other));
}

namespace {

constexpr int kNoTileTip = 20018;
constexpr int kLockedCityTip = 20019;

void Visible(engine::Node* n, bool on) {
    if (!n) return;
    if (on)
        PXUtils::Show(n);
    else
        PXUtils::Hide(n);
}

// Takes handles to components such as images and buttons and switches the node they sit on. An
// empty handle is skipped, as is a null node in the overload above, so a prefab may leave these
// fields unset.
template <class C>
void Visible(const engine::Handle<C>& c, bool on) {
    if (C* p = c.Get()) Visible(p->GetNode(), on);
}

}  // namespace

void OrderWindowItem::OnCreate() {
    ScrollViewItemBase::OnCreate();
    if (engine::Button* b = _completeButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_Complete(); }));
    if (engine::Button* b = _unCompleteButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_Uncompleted(); }));
    FindWindow();
}

// Stops at the nearest ancestor with a board and keeps a board already found, so calling it from
// both OnCreate and Init costs nothing.
void OrderWindowItem::FindWindow() {
    // The board that holds the cell (the template and the list's clones
    // alike). Asking the factory here would build a second board while the
    // first is still being built.
    for (engine::Node* n = GetNode()->Parent(); n && !_orderWindow; n = n->Parent())
        _orderWindow = n->GetComponent<OrderWindow>();
}

// The factory is asked only when the walk up the parents found no board. The result can still be
// null, so callers check it.
OrderWindow* OrderWindowItem::Window() {
    if (!_orderWindow)
        if (HallRoomWindowFactory* f = HallRoomWindowFactory::Instance())
            _orderWindow = f->GetOrderWindow<OrderWindow>();
    return _orderWindow.Get();
}

void OrderWindowItem::Init() {
    ScrollViewItemBase::Init();
    FindWindow();
    if (OrderWindow* w = Window()) {
        // Pool cell k shows slot k: named after it, so that it can be found.
        GetNode()->SetName("OrderItem_" + std::to_string(w->_orderWindowItems.size()));
        // Appended after the name was built from the size, which keeps name and position equal:
        // with 3 cells registered, this one becomes OrderItem_3 at position 3.
        w->_orderWindowItems.emplace_back(this);
    }
}

// Reads the cached window without looking it up, so Window() or FindWindow() must have run before.
// Null means no board or an index outside it: with 5 orders, indices 0 to 4 give a record and 5
// gives null.
std::shared_ptr<OrderWindowItemData> OrderWindowItem::Record() const {
    OrderWindow* w = _orderWindow.Get();
    if (!w || _curItemIndex < 0 ||
        static_cast<size_t>(_curItemIndex) >= w->_ordersInProgress.size())
        return nullptr;
    return w->_ordersInProgress[static_cast<size_t>(_curItemIndex)];
}

void OrderWindowItem::UpdateSetDataToItem(const std::shared_ptr<IScrollViewItemDataBase>& data) {
    // Runs before the null check, so the slots are initialised even when the cell gets no data.
    WantItemInit();
    if (!data) return;
    // Called only to fill the cached window, which Record() below reads directly.
    Window();
    _curItemID = data->GetItemID();
    _curItemIndex = data->GetIndex();
    _tempWindowItemData = Record();
    if (!_tempWindowItemData) {
        // The list can show a record the board has not taken in yet (its
        // insert runs after the slide to the top): show that one.
        _tempWindowItemData = std::dynamic_pointer_cast<OrderWindowItemData>(data);
        if (!_tempWindowItemData) return;
    }
    OrderWindowItemData& order = *_tempWindowItemData;
    if (engine::Image* head = _headImage.Get())
        head->SetSprite(EconomyHall::GetOrderHeadSprite(order._headId));
    EconomyUi::SetText(_rewardValue.Get(), "x" + std::to_string(order._orderFee()));
    // The state is worked out afresh on each fill, then painted, then saved into the order, so the
    // record follows what the cell shows.
    _orderItemState = order.IsCompleted() ? OrderItemState::Complete : OrderItemState::UnComplete;
    FlashItemState();
    order.SaveState(_orderItemState);
    // Must come before OrderInfoTextInit, which takes the city from the goods and completion flags
    // of the slots.
    WantItemSetData(order);
    OrderInfoTextInit();
}

void OrderWindowItem::FlashItemState() {
    switch (_orderItemState) {
        case OrderItemState::UnComplete: {
            Visible(_completeObj.Get(), false);
            Visible(_nuCompleteObj.Get(), true);
            Visible(_redPoint, false);
            Visible(_uncompletedBg.Get(), true);
            Visible(_completedBg.Get(), false);
            OrderWindow* w = _orderWindow.Get();
            // _newAddItemIDs is searched for the cell's board index, not for the order's id.
            if (w && std::find(w->_newAddItemIDs.begin(), w->_newAddItemIDs.end(), _curItemIndex) !=
                         w->_newAddItemIDs.end()) {
                Visible(_isNew, true);
                // CloseIsNew hides the mark by scaling it to 0, so showing the node alone would
                // not bring it back.
                EconomyUi::SetScale(_isNew, 1);
            }
            break;
        }
        case OrderItemState::Complete:
            Visible(_completeObj.Get(), true);
            Visible(_nuCompleteObj.Get(), false);
            Visible(_redPoint, true);
            Visible(_isNew, false);
            Visible(_uncompletedBg.Get(), false);
            Visible(_completedBg.Get(), true);
            break;
        // Any other state leaves the cell's nodes as they are.
        default:
            break;
    }
}

// Repaints this cell only; unlike UpdateSetDataToItem, it does not save the state into the order.
void OrderWindowItem::ChangeItemState(OrderItemState state) {
    _orderItemState = state;
    FlashItemState();
}

void OrderWindowItem::OrderInfoTextInit() {
    if (!_tempWindowItemData) {
        engine::Log::Error("数据项为空");
        return;
    }
    const int type = _tempWindowItemData->_orderType();
    // Type 1 shows the mixed label and no city; type 0 shows the single label with the city's name
    // and background. The switch is made by scale, and another type changes nothing.
    if (type == 1) {
        EconomyUi::SetScale(_orderInfoSingle, 0);
        EconomyUi::SetScale(_orderInfoMix.Get(), 1);
        EconomyUi::SetScale(_orderTypeCityBg, 0);
    } else if (type == 0) {
        EconomyUi::SetScale(_orderInfoSingle, 1);
        EconomyUi::SetScale(_orderInfoMix.Get(), 0);
        EconomyUi::SetScale(_orderTypeCityBg, 1);
        const int city = GetFirstTimeGoCityID();
        if (city != -1) {
            SetOederInfoText(CityDisplayName(city));
            SetOrderCityBg(city);
        }
    }
}

void OrderWindowItem::SetOederInfoText(const std::string& cityName) {
    EconomyUi::SetText(_orderInfoSingle.Get(), "- - " + cityName + " - -", CurrentLanguageFont());
}

void OrderWindowItem::SetOrderCityBg(int cityID) {
    if (engine::Image* bg = _orderTypeCityBg.Get()) bg->SetSprite(EconomyHall::CityBg(cityID));
}

// Picks the first slot that holds a good and is not completed, else the very first slot, and
// answers the city its good belongs to. With slots 12 (done) and 15 (not done) it uses 15; with
// both done it uses 12. Answers -1 without a board, a usable slot or a known good.
int OrderWindowItem::GetFirstTimeGoCityID() const {
    if (!_orderWindow) return -1;
    const OrderWantItem* pick = nullptr;
    for (const auto& slot : _WantItems)
        if (const OrderWantItem* s = slot.Get(); s && !s->_isCompleted && s->_woodID != -1) {
            pick = s;
            break;
        }
    if (!pick && !_WantItems.empty()) pick = _WantItems.front().Get();
    if (!pick || pick->_woodID < 0) return -1;
    CFGMananger* cfg = CFGMananger::Instance();
    SpecialtyCFGDataAsset* goods = cfg ? cfg->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    const SpecialtyCFG* good = goods ? goods->GetSpeicialtyInfo(pick->_woodID) : nullptr;
    if (!good) {
        engine::Log::Error("OrderWindowItem: 没有特产 " + std::to_string(pick->_woodID));
        return -1;
    }
    return good->cityBelongSpecialty;
}

void OrderWindowItem::WantItemInit() {
    for (auto& slot : _WantItems)
        if (OrderWantItem* s = slot.Get()) s->Init(this);
}

void OrderWindowItem::WantItemSetData(const OrderWindowItemData& item) {
    DataManager* data = DataManager::Instance();
    const WareHourseDataAsset* stock = data ? &data->localSaveStruct.WareHourseDataAsset : nullptr;
    const std::vector<int>& goods = item._needItems();
    const std::vector<int>& asked = item._needItemsCount();
    if (goods.size() > _WantItems.size())
        engine::Log::Error("OrderWindowItem: 订单 " + std::to_string(item.GetItemID()) +
                           " 的特产多于格子");
    // Stops at the shortest of the three lists, so goods beyond the slots are logged above but not
    // shown.
    for (size_t i = 0; i < goods.size() && i < asked.size() && i < _WantItems.size(); ++i) {
        OrderWantItem* slot = _WantItems[i].Get();
        if (!slot) continue;
        const int held = stock ? stock->GetItemCount(goods[i]) : 0;
        // Holding 3 of 5 gives "3/5" and not completed; 5 of 5 is completed, since an equal count
        // is enough. Without a data manager the held count is 0.
        slot->SetData(goods[i], std::to_string(held) + "/" + std::to_string(asked[i]),
                      held >= asked[i]);
    }
}

int OrderWindowItem::GetCompletedWantItemCount() const {
    int n = 0;
    for (const auto& slot : _WantItems)
        if (const OrderWantItem* s = slot.Get(); s && s->_isCompleted) ++n;
    return n;
}

// Nothing is paid or removed here. The claim window gets two texts and two callbacks, and the work
// happens in CallOrder once one is chosen.
void OrderWindowItem::Btn_Complete() {
    OrderWindow* w = Window();
    OrderGetGoldWindow* claim = w ? w->_GetGoldWindow.Get() : nullptr;
    const std::shared_ptr<OrderWindowItemData> order = Record();
    if (!claim || !order) {
        engine::Log::Error("OrderWindowItem: 没有领取金币窗口或订单");
        return;
    }
    const LocalizedText unit = DynamicText(EconomyUi::kGoldUnitText);
    claim->SetFont(unit.font);
    const int fee = order->_orderFee();
    // A fee of 120 offers +120 for the first choice and +240 for the second, matching the
    // multipliers 1 and 2 passed to CallOrder.
    OrderGetGoldWindowItem item(
        "+" + std::to_string(fee) + unit.text, "+" + std::to_string(2 * fee) + unit.text,
        engine::Guard(this, [this] { CallOrder(1); }), engine::Guard(this, [this] {
            CallOrder(2);
            EconomyUi::Event("dingdan_sbjf");
        }));
    claim->Init(std::move(item), w->GetOrderDataAsset(), 1);
}

void OrderWindowItem::CallOrder(int beishu) {
    OrderWindow* w = Window();
    // Looked up again, because the claim window was opened earlier and the index may now lead to
    // no record. The shared pointer keeps the order alive while the board removes it below.
    const std::shared_ptr<OrderWindowItemData> order = Record();
    if (!w || !order) return;
    EconomyHall::ChangeGold(beishu * order->_orderFee(),
                            engine::Guard(w, [w] { w->SetGoldValue(); }), true);
    w->SetBlocker(true);
    order->DeductionWarehouseitems();
    // The row's place among its siblings serves the effect and the row removal, while
    // _curItemIndex names the order on the board. The removal comes last, after the payment, the
    // deduction and the effect.
    const int sibling = GetNode()->SiblingIndex();
    w->PlayOneEffect(sibling);
    w->DeleteFingerOneOrder(sibling, _curItemIndex);
}

// A city of -1 counts as locked. The lock is tested before the tile, so a locked city without a
// tile gets the locked tip.
void OrderWindowItem::Btn_Uncompleted() {
    const int city = GetFirstTimeGoCityID();
    DataManager* data = DataManager::Instance();
    const bool unlocked =
        city != -1 && data && data->localSaveStruct.HallDataAsset.GetCityIsUnLock(city);
    if (!unlocked) {
        HallRoomWindowFactory::ShowTips(kLockedCityTip);
        return;
    }
    // City ids must lie below the tile count: with 10 tiles, city 9 can be visited and city 10
    // shows the tip.
    if (city >= EconomyHall::CityTileCount()) {
        HallRoomWindowFactory::ShowTips(kNoTileTip);
        return;
    }
    EconomyUi::Event("dingdan_qwc", std::to_string(city));
    if (OrderWindow* w = Window()) w->CloseWindow();
    EconomyHall::GoToCity(city);
}

void OrderWindowItem::CloseIsNew() {
    EconomyUi::SetScale(_isNew, 0);
}

void OrderWindowItem::OpenIsNew() {
    Visible(_isNew, true);
}

engine::Node* OrderWindowItem::_childTran() const {
    return GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr;
}

QV_COMPONENT(OrderWindowItem);
