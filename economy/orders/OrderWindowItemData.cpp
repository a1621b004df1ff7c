/*
 * Builds one order from its configuration row and answers whether the saved warehouse can fill it.
 * Construction finds the saved data and the configuration tables, then draws the fee and copies
 * the goods. Goods and amounts are parallel lists, and both the stock check and the deduction pass
 * them on together. Stock is looked up again at each query, while the board state is written
 * straight into the saved list at the record's index.
 */
#include "economy/orders/OrderWindowItemData.h"

#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/OrderCFG.h"
#include "data/OrderProbabilityCFG.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/ExpandCommon.h"

namespace {

// Only the first three multiples of a level's row ever pay.
constexpr int kPayingMultiples = 3;

}  // namespace

// The pointers are set before ConstructOneself, which reads both tables. They are borrowed and
// stay null when their manager is absent.
OrderWindowItemData::OrderWindowItemData(int orderItemID, int levle1, int hid)
    : _headId(hid), _levle(levle1), itemID_(orderItemID) {
    if (DataManager* data = DataManager::Instance()) {
        _wareHourseData = &data->localSaveStruct.WareHourseDataAsset;
        _orderData = &data->localSaveStruct.OrderDataAsset;
    }
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        _orderCfg = cfg->GetGameCFG<OrderCFGDataAsset>();
        _probabilityCfg = cfg->GetGameCFG<OrderProbabilityCFGDataAsset>();
    }
    ConstructOneself(orderItemID);
}

void OrderWindowItemData::ConstructOneself(int id) {
    itemID_ = id;
    // Reset before the lookup, so an unknown id leaves an order with no fee and no goods.
    orderFee_ = 0;
    needItems_.clear();
    needItemsCount_.clear();
    _isCompleted = false;
    const OrderCFG* row = nullptr;
    if (!_orderCfg || !_orderCfg->TryGetOrdercfg(id, row)) {
        engine::Log::Error("OrderWindowItemData: 没有订单配置 " + std::to_string(id));
        return;
    }
    const int base = engine::Random::Int(row->_minRemuneration, row->_maxRemuneration);
    // The level indexes the table directly; a negative or too large one gives null and the fee
    // stays 0.
    const OrderProbabilityCFG* multiples =
        _probabilityCfg && _levle >= 0 &&
                static_cast<size_t>(_levle) < _probabilityCfg->_probabilityCfgs.size()
            ? &_probabilityCfg->_probabilityCfgs[static_cast<size_t>(_levle)]
            : nullptr;
    if (!multiples) {
        engine::Log::Error("OrderWindowItemData: 没有订单等级 " + std::to_string(_levle) +
                           " 的倍率配置，报酬为 0");
    } else {
        std::vector<float> weights;
        for (const OrderProbilityItem& item : multiples->_probilityItems)
            weights.push_back(item._OrderProbability);
        const int k = ExpandCommon::RadomForProbability(weights);
        // With a base of 100 and a drawn multiple of 2 the fee is 200; a draw at position 3 or
        // later leaves it 0.
        if (k >= 0 && k < kPayingMultiples &&
            static_cast<size_t>(k) < multiples->_probilityItems.size())
            orderFee_ = base * multiples->_probilityItems[static_cast<size_t>(k)]._OrderMultiple;
    }
    for (const OrderCFGItem& item : row->_orderItems) {
        needItems_.push_back(item._orderItemID);
        needItemsCount_.push_back(item._orderItemCoutn);
    }
    orderType_ = row->_orderType;
}

// Can be const because it refreshes only the mutable flag.
void OrderWindowItemData::FlashData() const {
    if (_wareHourseData)
        _isCompleted = _wareHourseData->IsSufficientInventory(needItems_, needItemsCount_);
}

bool OrderWindowItemData::IsCompleted() const {
    FlashData();
    return _isCompleted;
}

void OrderWindowItemData::SaveState(OrderItemState state) {
    // An index outside the saved list is ignored; the list is not grown to fit.
    if (!_orderData || itemIndex_ < 0) return;
    std::vector<OrderItemState>& states = _orderData->ordersStates;
    if (static_cast<size_t>(itemIndex_) < states.size())
        states[static_cast<size_t>(itemIndex_)] = state;
}

void OrderWindowItemData::DeductionWarehouseitems() {
    if (_wareHourseData) _wareHourseData->DeductItems(needItems_, needItemsCount_);
}
