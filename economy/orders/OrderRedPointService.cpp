/*
 * Lights the order desk's dot. CheckPoint fetches its data pointers on demand and retries on later
 * calls while they are null. It accepts a saved Complete state at once, and otherwise tests each
 * order's goods against the warehouse.
 */
#include "economy/orders/OrderRedPointService.h"

#include <algorithm>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/OrderCFG.h"
#include "data/OrderDataAsset.h"
#include "data/WareHourseDataAsset.h"
#include "engine/content/ComponentTypes.h"

void OrderRedPointService::Describe(engine::Fields<OrderRedPointService>& f) {
    f.Base<RedPointServiceBase>();
}

bool OrderRedPointService::CheckPoint() {
    if (!_orderData || !_wareHourseDataAsset)
        if (DataManager* data = DataManager::Instance()) {
            _orderData = &data->localSaveStruct.OrderDataAsset;
            _wareHourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
        }
    if (!_orderCfg)
        if (CFGMananger* cfg = CFGMananger::Instance())
            _orderCfg = cfg->GetGameCFG<OrderCFGDataAsset>();
    if (!_orderData) return false;
    const std::vector<OrderItemState>& states = _orderData->ordersStates;
    if (std::find(states.begin(), states.end(), OrderItemState::Complete) != states.end())
        return true;
    if (!_orderCfg || !_wareHourseDataAsset) return false;
    for (int id : _orderData->ordersIDs) {
        // An id the order table does not know is passed over, so one stale entry cannot hide a
        // deliverable order behind it.
        if (!_orderCfg->TryGetOrdercfg(id, _cfgItem)) continue;
        _orderIDs.clear();
        _orderCounts.clear();
        for (const OrderCFGItem& item : _cfgItem->_orderItems) {
            _orderIDs.push_back(item._orderItemID);
            _orderCounts.push_back(item._orderItemCoutn);
        }
        // Each order is tested alone against the full stock, without deducting anything; the first
        // one covered is enough.
        if (_wareHourseDataAsset->IsSufficientInventory(_orderIDs, _orderCounts)) return true;
    }
    return false;
}

QV_COMPONENT(OrderRedPointService);
