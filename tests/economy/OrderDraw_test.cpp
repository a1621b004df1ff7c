// The order records and the draw for empty board slots: the fee and its
// multiple, the delivery test, and which kinds a draw may pick by level,
// type, limit and exclusion.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/OrderCFG.h"
#include "data/OrderFlashProbabilityCFG.h"
#include "data/OrderProbabilityCFG.h"
#include "economy/orders/OrderWindow.h"
#include "engine/random/RandomGenerator.h"
#include "tests/data/StoreRig.h"

namespace {

using Ints = std::vector<int>;

// Three cities; each has two single kinds and, but for city 0, one mixed
// kind: city c owns kinds 3c, 3c + 1 (single) and 3c + 2 (mixed).
class OrderDrawTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Random::SetSeed(11);
        // The weighted picks draw from fresh generators seeded by the clock.
        engine::RandomGenerator::SetClockSource([tick = uint64_t{11}]() mutable { return tick++; });
        for (int city = 0; city < 3; ++city) {
            MapCFG map;
            map._mapID = city;
            cfg_->mapCfgDataAsset._mapCfgs.push_back(map);
            OrderCFGListItem level;
            for (int k = 0; k < 3; ++k) {
                OrderCFG kind;
                kind._orderID = 3 * city + k;
                kind._orderLevel = city;
                kind._orderType = k == 2 ? 1 : 0;
                kind._minRemuneration = 100;
                kind._maxRemuneration = 101;
                kind._orderItems = {{8 * city, "", 2}, {8 * city + 1, "", 1}};
                cfg_->orderCfgDataAsset._allOrderCfgs.push_back(kind);
                if (k < 2)
                    level._singleOrders.push_back(kind);
                else if (city > 0)
                    level._mixOrders.push_back(kind);
            }
            cfg_->orderCfgDataAsset._allLevelOrder.push_back(level);
            SetWeights(city, {0, 1, 0}, {1, 0});
            OrderProbabilityCFG fee;
            fee._probilityItems = {{1, 2, 0}};  // always the double multiple
            cfg_->_orderProbabilityCfgDataAsset._probabilityCfgs.push_back(fee);
        }
        board_ = root_->AddComponent<OrderWindow>();
        board_->_maxOrderCount = 10;
        board_->_singleMaxCount = 2;
        Save().OrderDataAsset.ordersIDs.clear();
        Save().OrderDataAsset.ordersHeadIDs.clear();
    }
    void TearDown() override {
        engine::RandomGenerator::SetClockSource({});
        StoreTest::TearDown();
    }
    void SetWeights(int level, std::vector<float> city, std::vector<float> type) {
        auto& rows = cfg_->_orderFlashProbabilityCfgDataAsset._flashProbability;
        if (rows.size() <= static_cast<size_t>(level)) rows.resize(level + 1);
        rows[level]._cityProbability = std::move(city);
        rows[level]._mixAndSingleProbability = std::move(type);
    }
    void Unlock(int upTo) {
        Save().HallDataAsset.alreadyUnlockCitysIDs.clear();
        for (int c = 0; c <= upTo; ++c) Save().HallDataAsset.alreadyUnlockCitysIDs.push_back(c);
    }
    // `n` draws in one batch: the kinds drawn (-1 for none).
    Ints Draw(int n, const Ints* remove = nullptr) {
        board_->StartBuildList();
        Ints out;
        for (int i = 0; i < n; ++i) {
            auto order = board_->BuilDOneOrder(board_->_buildTempList, remove);
            out.push_back(order ? order->GetItemID() : -1);
        }
        board_->ResetBuildList();
        return out;
    }
    static int Level(int kind) { return kind / 3; }

    OrderWindow* board_ = nullptr;
};

TEST_F(OrderDrawTest, TheFeeIsTheBaseTimesTheFirstThreeMultiples) {
    OrderWindowItemData order(4, 0, 3);
    EXPECT_EQ(order._orderFee(), 200);  // 100..101 gives 100, doubled
    EXPECT_EQ(order._needItems(), (Ints{8, 9}));
    EXPECT_EQ(order._needItemsCount(), (Ints{2, 1}));
    EXPECT_EQ(order._headId, 3);

    // A fourth multiple never pays; an unknown level's row pays nothing.
    cfg_->_orderProbabilityCfgDataAsset._probabilityCfgs[1]._probilityItems = {
        {0, 2, 0}, {0, 3, 0}, {0, 4, 0}, {1, 9, 0}};
    EXPECT_EQ(OrderWindowItemData(4, 1, 0)._orderFee(), 0);
    EXPECT_EQ(OrderWindowItemData(4, 7, 0)._orderFee(), 0);
    EXPECT_TRUE(OrderWindowItemData(99, 0, 0)._needItems().empty());  // no such kind
}

TEST_F(OrderDrawTest, AnOrderIsCompleteWhenTheWarehouseHoldsEveryGood) {
    OrderWindowItemData order(0, 0, 0);
    EXPECT_FALSE(order.IsCompleted());
    Save().WareHourseDataAsset.ADDItemsSingle(0, 2);
    Save().WareHourseDataAsset.ADDItemsSingle(1, 1);
    EXPECT_TRUE(order.IsCompleted());
    Save().OrderDataAsset.ordersStates = {OrderItemState::UnComplete, OrderItemState::UnComplete};
    order.Set_itemIndex(1);
    order.SaveState(OrderItemState::Complete);
    order.Set_itemIndex(5);
    order.SaveState(OrderItemState::Complete);  // no such slot: nothing
    EXPECT_EQ(Save().OrderDataAsset.ordersStates[1], OrderItemState::Complete);
    order.DeductionWarehouseitems();
    EXPECT_TRUE(Save().WareHourseDataAsset.curObtainWoodsID.empty());
}

TEST_F(OrderDrawTest, ADrawStaysWithinTheRolledLevel) {
    struct Case {
        int unlocked;
        std::vector<float> city;
        int level;  // every kind drawn is of it; -1: no order at all
    } cases[] = {
        {1, {1, 0, 0}, 2},   // the next city
        {2, {1, 0, 0}, 2},   // no next city: its weight goes to the current one
        {1, {0, 0, 1}, 0},   // the previous city
        {0, {0, 0, 1}, -1},  // no previous city: no order
    };
    for (const Case& c : cases) {
        Unlock(c.unlocked);
        SetWeights(c.unlocked, c.city, {1, 0});
        for (int kind : Draw(4)) {
            if (c.level == -1)
                EXPECT_EQ(kind, -1) << c.unlocked;
            else
                EXPECT_EQ(Level(kind), c.level) << c.unlocked;
        }
    }
}

TEST_F(OrderDrawTest, KindsAtTheirLimitOrExcludedAreNotDrawn) {
    Unlock(1);
    // Kind 3 already stands twice on the board: only kind 4 can come.
    Save().OrderDataAsset.ordersIDs = {3, 3};
    const Ints first = Draw(2);
    EXPECT_EQ(first, (Ints{4, 4}));
    // Both single kinds at their limit: the slot gets no order.
    EXPECT_EQ(Draw(3), (Ints{4, 4, -1}));
    // A refresh excludes the old board's kinds.
    Save().OrderDataAsset.ordersIDs.clear();
    const Ints old{3};
    for (int kind : Draw(2, &old)) EXPECT_EQ(kind, 4);
}

TEST_F(OrderDrawTest, OnceTheMixedShareIsFullTheRestAreSingle) {
    Unlock(1);
    SetWeights(1, {0, 1, 0}, {0.5f, 0.5f});
    board_->_maxOrderCount = 4;  // a share of 0.5 is two mixed orders
    board_->_singleMaxCount = 10;
    const Ints drawn = Draw(12);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 5), 2);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), -1), 0);
}

TEST_F(OrderDrawTest, TheBoardCountsItsKinds) {
    OrderDataAsset& board = Save().OrderDataAsset;
    board.ordersIDs = {1, 0, 2, 1, 4, 0};
    EXPECT_EQ(board.GetOrderCountForID(1), 2);
    EXPECT_EQ(board.GetOrderCountForID(9), 0);
    EXPECT_EQ(board.GetSameOrderIDs(), (Ints{1, 0, 1, 0}));
    EXPECT_TRUE(board.IsHaveSameOrderID(4));
    EXPECT_EQ(board.OrdersCount(), 6);
}

}  // namespace
