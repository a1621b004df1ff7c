/*
 * Draws new orders for empty slots of the order board by weighted chance. A draw first rolls
 * whether the order comes from the next, current or previous city level, then picks a kind from
 * that level's table. Two limits apply: level and type shares are judged against the ids the
 * caller passes, while the limit per kind is judged against _buildTempList. StartBuildList
 * therefore has to run before a batch of BuilDOneOrder calls, and each order drawn joins that list
 * so that later draws count it.
 */
#include "economy/OrderWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/MapCFG.h"
#include "data/OrderCFG.h"
#include "data/OrderFlashProbabilityCFG.h"
#include "economy/EconomyHallLinks.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/ExpandCommon.h"

namespace {

// A batch whose every reachable kind is at its limit would redraw forever:
// after this many tries the slot gets no order.
constexpr int kMaxRedraws = 200;

const OrderCFGDataAsset* Orders() {
    CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetGameCFG<OrderCFGDataAsset>() : nullptr;
}

int CurOrderLevel() {
    DataManager* data = DataManager::Instance();
    return data ? data->localSaveStruct.HallDataAsset.GetCurOrderLevelID() : 0;
}

// Rounds up, so a small nonzero weight still allows one order: 50 slots at 0.25 give 12.5, hence
// 13. A weight of 0 gives 0, which the count checks treat as already full.
int Share(int maxOrders, float weight) {
    return static_cast<int>(std::ceil(static_cast<double>(maxOrders) * weight));
}

}  // namespace

void OrderWindow::AddOrderCountOutSide(int addCount) {
    engine::Log::Info("OrderWindow: AddOrderCountOutSide " + std::to_string(addCount));
}

void OrderWindow::FlashAllOrdes_Public() {
    engine::Log::Info("OrderWindow: FlashAllOrdes_Public");
}

// Copies the saved ids, so draws grow the copy and leave the save as it was.
void OrderWindow::StartBuildList() {
    DataManager* data = DataManager::Instance();
    _buildTempList = data ? data->localSaveStruct.OrderDataAsset.ordersIDs : std::vector<int>{};
}

void OrderWindow::ResetBuildList() {
    _buildTempList.clear();
}

// Adds the drawn id to the batch list but not to `nowIDs`; a caller who wants the level shares to
// include earlier draws has to extend `nowIDs` itself.
std::shared_ptr<OrderWindowItemData> OrderWindow::BuilDOneOrder(const std::vector<int>& nowIDs,
                                                                const std::vector<int>* removeids) {
    int roll = -1;
    const int id = GetOneOrderID(roll, nowIDs, removeids);
    if (id == -1) return nullptr;
    _buildTempList.push_back(id);
    return std::make_shared<OrderWindowItemData>(id, CurOrderLevel(), GetHeadId());
}

// Ids without a config row are not counted towards the share.
bool OrderWindow::GetNextLevleOrderCountIsFull(int level, float probility,
                                               const std::vector<int>& nowIDs) const {
    const OrderCFGDataAsset* orders = Orders();
    int count = 0;
    const OrderCFG* row = nullptr;
    for (int id : nowIDs)
        if (orders && orders->TryGetOrdercfg(id, row) && row->_orderLevel == level) ++count;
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

int OrderWindow::GetOneOrderID(int& level, const std::vector<int>& nowIDs,
                               const std::vector<int>* removeIDs) {
    _pronility.clear();
    _pronility_curCityChoose.clear();
    level = -1;
    CFGMananger* cfg = CFGMananger::Instance();
    const auto* flash = cfg ? cfg->GetGameCFG<OrderFlashProbabilityCFGDataAsset>() : nullptr;
    const auto* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    const int L = CurOrderLevel();
    // The code below indexes three city weights and two type weights without further checks, so
    // short or absent rows have to stop here.
    if (!flash || L < 0 || static_cast<size_t>(L) >= flash->_flashProbability.size() ||
        flash->_flashProbability[static_cast<size_t>(L)]._cityProbability.size() < 3 ||
        flash->_flashProbability[static_cast<size_t>(L)]._mixAndSingleProbability.size() < 2) {
        engine::Log::Error("OrderWindow: 订单等级 " + std::to_string(L) + " 没有抽取权重");
        return -1;
    }
    const OrderFlashProbabilityCFG& row = flash->_flashProbability[static_cast<size_t>(L)];
    // Both weight lists are copied because the steps below shift weight between entries; the
    // config table must keep its values for the next draw.
    _pronility = row._cityProbability;
    _pronility_curCityChoose = row._mixAndSingleProbability;
    std::vector<float>& p = _pronility;
    std::vector<float>& q = _pronility_curCityChoose;
    const int cities = maps ? static_cast<int>(maps->_mapCfgs.size()) : 0;
    const bool hasNext = L < cities - 1;
    // A closed level hands its weight to the current one, keeping the total unchanged. With
    // weights 0.25, 0.5, 0.25 and 13 next-level orders on a board of 50, they become 0, 0.75,
    // 0.25.
    if (!hasNext || GetNextLevleOrderCountIsFull(L + 1, p[0], nowIDs)) {
        p[1] += p[0];
        p[0] = 0;
    }
    if (L >= 1 && GetNextLevleOrderCountIsFull(L - 1, p[2], nowIDs)) {
        p[1] += p[2];
        p[2] = 0;
    }
    level = ExpandCommon::RadomForProbability(p);
    engine::Log::Info("随机数---------->" + std::to_string(level));

    int c = -1;
    // The city level stays as rolled above; a retry repeats just the pick within it. The counter
    // is tested first, so exactly 200 picks are made before giving up.
    for (int tries = 0;; ++tries) {
        if (tries == kMaxRedraws) {
            engine::Log::Error("OrderWindow: 订单等级 " + std::to_string(L) +
                               " 的订单都已达上限，此格不出订单");
            return -1;
        }
        if (level == 0) {
            // Next-level orders are asked for as single kinds only.
            if (hasNext) RandomID(L + 1, c, removeIDs, 0);
        } else if (level == 1) {
            // Once mixed orders reach their share, their weight moves to the single ones.
            // Repeating this on a retry is harmless: q[1] is then 0, counts as full again and adds
            // nothing.
            if (GetLevelOrderTypeCountIsFull(L, 1, q[1], nowIDs)) {
                q[0] += q[1];
                q[1] = 0;
            }
            RandomID(L, c, removeIDs, ExpandCommon::RadomForProbability(q));
        } else if (level == 2) {
            // At level 0 there is no previous level, so `c` stays -1 and the draw ends without an
            // order.
            if (L >= 1) RandomID(L - 1, c, removeIDs, 1);
        }
        // No pick at all ends the draw; a kind at its limit is drawn again.
        if (c == -1 || GetOrderCountForID(c) < _singleMaxCount) return c;
    }
}

void OrderWindow::RandomID(int level, int& orderId, const std::vector<int>* removeIDs,
                           int ordertype) {
    // Reset first, so that a failed pick on a retry cannot leave the id of the try before it in
    // place.
    orderId = -1;
    const OrderCFGDataAsset* orders = Orders();
    if (!orders || level < 0 || static_cast<size_t>(level) >= orders->_allLevelOrder.size()) {
        engine::Log::Error("OrderWindow: 没有订单等级 " + std::to_string(level) + " 的订单");
        return;
    }
    const OrderCFGListItem& kinds = orders->_allLevelOrder[static_cast<size_t>(level)];
    const std::vector<OrderCFG>* list = nullptr;
    // Single kinds stand in only when the level has no mixed kinds at all, not when its mixed
    // kinds are all excluded.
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
    if (allowed.empty()) return;
    // The upper bound has to be exclusive here: three allowed kinds need an index from 0 to 2.
    orderId =
        allowed[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(allowed.size())))];
}

int OrderWindow::GetOrderCountForID(int orderID) const {
    return static_cast<int>(std::count(_buildTempList.begin(), _buildTempList.end(), orderID));
}

int OrderWindow::GetHeadId() const {
    return engine::Random::Int(0, EconomyHall::OrderHeadSpritesCount());
}

QV_COMPONENT(OrderWindow);
