/*
 * Turns the orders on the board into demand: which goods are wanted, how many units are missing
 * and which order kinds repeat. An entry of ordersIDs is a position in the order table, and the
 * item ids in that row are positions in the specialty table, so lookups run from save to order to
 * good. Results are computed afresh on each call; only GetSameOrderIDs keeps its list in a member.
 * Without tables the two table queries lean opposite ways: OrderNeedCityWoods reports nothing
 * missing, GetOrderIsNeedThisItems reports the good as needed.
 */
#include "data/OrderDataAsset.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/OrderCFG.h"
#include "data/SpecialtyCFG.h"
#include "engine/core/Log.h"

void OrderDataAsset::Describe(engine::Fields<OrderDataAsset>& f) {
    using O = OrderDataAsset;
    f.Field("ordersIDs", &O::ordersIDs);
    f.Field("ordersHeadIDs", &O::ordersHeadIDs);
    f.Field("ordersStates", &O::ordersStates,
            engine::Each(engine::Within(OrderItemState::Post, OrderItemState::Other)));
    f.Field("ordersTimeStamps", &O::ordersTimeStamps);
    f.Field("nextViewADTimeStamp", &O::nextViewADTimeStamp);
    f.Field("incentiveGameTimeStamp", &O::incentiveGameTimeStamp);
    f.Field("curGetGoodCount", &O::curGetGoodCount, engine::Count());
    f.Field("gameIsStart", &O::gameIsStart);
    f.Field("curAllOrderCount", &O::curAllOrderCount, engine::Count());
    f.Field("curGetGoodFingerCount", &O::curGetGoodFingerCount, engine::Count());
    // Carries no count rule because -1 is a legal value here, and a count would read it as 0.
    f.Field("getCurFingerCountLevle", &O::getCurFingerCountLevle);
    f.Field("firstDoubleGoldFree", &O::firstDoubleGoldFree);
    f.Field("_sameOrderIDs", &O::_sameOrderIDs);
    // Slot i of the board is ordersIDs[i] together with ordersHeadIDs[i], so an insertion or
    // removal has to touch both lists at the same index.
    f.Parallel(&O::ordersIDs, &O::ordersHeadIDs);
}

std::pair<std::vector<int>, std::vector<int>> OrderDataAsset::OrderNeedCityWoods(
    int _cityid) const {
    std::pair<std::vector<int>, std::vector<int>> result;
    const DataManager* data = DataManager::Instance();
    const CFGMananger* cfgs = CFGMananger::Instance();
    const OrderCFGDataAsset* orders = cfgs ? cfgs->GetGameCFG<OrderCFGDataAsset>() : nullptr;
    const SpecialtyCFGDataAsset* goods = cfgs ? cfgs->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    if (!data || !orders || !goods) {
        // The empty pair is also the answer when the warehouse covers everything, so only the log
        // tells the two cases apart.
        engine::Log::Error("OrderDataAsset: no save or tables; no goods needed");
        return result;
    }

    // Totals per good of that city, in order of first appearance.
    std::vector<int> ids;
    // Summed in 64 bits so that many large orders of one good cannot wrap; ids[i] and totals[i]
    // belong to the same good.
    std::vector<int64_t> totals;
    for (int orderID : ordersIDs) {
        // Describe puts no range on the ids, so a loaded one may lie outside the table; such an
        // order is left out and the rest still count.
        if (orderID < 0 || static_cast<size_t>(orderID) >= orders->_allOrderCfgs.size()) {
            engine::Log::Error("OrderDataAsset: no order row " + std::to_string(orderID) +
                               "; skipped");
            continue;
        }
        for (const OrderCFGItem& item : orders->_allOrderCfgs[orderID]._orderItems) {
            const int good = item._orderItemID;
            if (good < 0 || static_cast<size_t>(good) >= goods->_SpecialtyCfgs.size()) {
                engine::Log::Error("OrderDataAsset: no special product " + std::to_string(good) +
                                   "; skipped");
                continue;
            }
            if (goods->_SpecialtyCfgs[good].cityBelongSpecialty != _cityid) continue;
            auto it = std::find(ids.begin(), ids.end(), good);
            if (it == ids.end()) {
                ids.push_back(good);
                totals.push_back(item._orderItemCoutn);
            } else {
                // Two orders asking 3 and 5 units of one good give a single total of 8, which is
                // then compared with the stock once, not twice.
                totals[static_cast<size_t>(it - ids.begin())] += item._orderItemCoutn;
            }
        }
    }
    if (ids.size() != totals.size()) {
        engine::Log::Error("计算出错，请检查！");
        return result;
    }

    const WareHourseDataAsset& store = data->localSaveStruct.WareHourseDataAsset;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The stock check takes an int, so a larger total is capped at INT_MAX instead of being
        // cut to a wrong value.
        const int total = static_cast<int>(std::min<int64_t>(totals[i], INT_MAX));
        int diff = 0;
        if (!store.IsareEnoughItems(ids[i], total, diff) && diff > 0) {
            result.first.push_back(ids[i]);
            result.second.push_back(diff);
        }
    }
    return result;
}

// Stops at the first match and compares ids only, so neither the amount nor the good's city
// matters.
bool OrderDataAsset::GetOrderIsNeedThisItems(int itemid) const {
    const CFGMananger* cfgs = CFGMananger::Instance();
    const OrderCFGDataAsset* orders = cfgs ? cfgs->GetGameCFG<OrderCFGDataAsset>() : nullptr;
    if (!orders) {
        engine::Log::Error("OrderDataAsset: no order table; good " + std::to_string(itemid) +
                           " counts as needed");
        return true;
    }
    for (int orderID : ordersIDs) {
        if (orderID < 0 || static_cast<size_t>(orderID) >= orders->_allOrderCfgs.size()) {
            engine::Log::Error("OrderDataAsset: no order row " + std::to_string(orderID) +
                               "; skipped");
            continue;
        }
        for (const OrderCFGItem& item : orders->_allOrderCfgs[orderID]._orderItems)
            if (item._orderItemID == itemid) return true;
    }
    return false;
}

int OrderDataAsset::GetOrderCountForID(int orderID) const {
    return static_cast<int>(std::count(ordersIDs.begin(), ordersIDs.end(), orderID));
}

const std::vector<int>& OrderDataAsset::GetSameOrderIDs() {
    // Refilling in place changes what an earlier returned reference shows; a caller that needs the
    // old list must copy it.
    _sameOrderIDs.clear();
    // Repeats are kept: the default board 1, 0, 2, 3, 4, 5, 4, 3, 2, 0 gives 0, 2, 3, 4, 4, 3, 2,
    // 0, without the single kinds 1 and 5.
    for (int id : ordersIDs)
        if (GetOrderCountForID(id) > 1) _sameOrderIDs.push_back(id);
    return _sameOrderIDs;
}
