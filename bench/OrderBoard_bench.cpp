// The order board's own work on the shipped order tables, for a player who
// has reached the tenth city: the ten saved orders built from the save, each
// tested against a warehouse holding 200 kinds of goods, the gauges
// refreshed, and then a refresh of all (every order replaced by a new draw
// that avoids the old kinds, as after a city unlock). The window's cells
// are left out: the list draws them, and its frames have their own bench.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchRig.h"
#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/OrderCFG.h"
#include "economy/orders/OrderWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/random/RandomGenerator.h"
#include "tests/support/platform/GameRoot.h"

namespace {

constexpr int kOrders = 10;
constexpr int kGoodKinds = 200;
constexpr int kUnlockedCities = 10;  // order level 9

class OrderBoardRig : public bench::GameRig {
public:
    OrderBoardRig() : GameRig("orderbench") {}

    // Empty on success, else what went wrong.
    std::string Build() {
        FreshRun();
        qvtest::GameRoot game;
        if (std::string error = StartShippedGame(game); !error.empty()) return error;
        save_ = &game.data->localSaveStruct;

        HallDataAsset& hall = save_->HallDataAsset;
        hall.alreadyUnlockCitysIDs.clear();
        for (int city = 0; city < kUnlockedCities; ++city)
            hall.alreadyUnlockCitysIDs.push_back(city);
        // The board: the current level's kinds in turn, mixed ones included.
        const OrderCFGDataAsset* orders = game.cfg->GetGameCFG<OrderCFGDataAsset>();
        const size_t level = static_cast<size_t>(kUnlockedCities - 1);
        if (!orders || orders->_allLevelOrder.size() <= level) return "no order table";
        std::vector<int> kinds;
        for (const auto* list : {&orders->_allLevelOrder[level]._singleOrders,
                                 &orders->_allLevelOrder[level]._mixOrders})
            for (const OrderCFG& kind : *list) kinds.push_back(kind._orderID);
        if (kinds.empty()) return "no order kinds at level " + std::to_string(level);
        for (int i = 0; i < kOrders; ++i) {
            savedIds_.push_back(kinds[static_cast<size_t>(i) % kinds.size()]);
            savedHeads_.push_back(i % 4);
        }
        // Every good the board's orders ask for is among the 200 kinds, the
        // even ones in plenty: some orders can be delivered, some cannot.
        WareHourseDataAsset& stock = save_->WareHourseDataAsset;
        std::vector<int> asked;
        for (int id : savedIds_) {
            const OrderCFG* row = nullptr;
            if (orders->TryGetOrdercfg(id, row))
                for (const OrderCFGItem& good : row->_orderItems)
                    asked.push_back(good._orderItemID);
        }
        std::vector<int> goods = asked;
        for (int id = 0; static_cast<int>(goods.size()) < 2 * kGoodKinds; ++id) goods.push_back(id);
        std::sort(goods.begin(), goods.end());
        goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
        goods.resize(kGoodKinds);
        for (int id : goods) stock.ADDItemsSingle(id, id % 2 == 0 ? 50 : 1);
        stock.warehourseCount = 100000;

        node_ = engine::Node::Create("OrderWindow");
        board_ = node_->AddComponent<OrderWindow>();
        driver_.Frames(1);
        engine::Random::SetSeed(3);
        return {};
    }

    // One opening and one refresh of all: the orders on the board after it.
    int OpenAndRefresh() {
        OrderDataAsset& saved = save_->OrderDataAsset;
        saved.ordersIDs = savedIds_;
        saved.ordersHeadIDs = savedHeads_;
        board_->InitWindow();
        board_->FlashSlider();
        board_->FlashBtnRedPoint();
        ready_ = 0;
        for (const auto& order : board_->_ordersInProgress) ready_ += order->IsCompleted() ? 1 : 0;
        board_->_maxOrderCount = kOrders;
        board_->FlashAllOrdes_Public();
        board_->ReleaseWindow();
        return saved.OrdersCount();
    }
    int Ready() const { return ready_; }
    int Kinds() const {
        return static_cast<int>(save_->WareHourseDataAsset.curObtainWoodsID.size());
    }

private:
    LocalSaveStruct* save_ = nullptr;
    engine::Node* node_ = nullptr;
    OrderWindow* board_ = nullptr;
    std::vector<int> savedIds_;
    std::vector<int> savedHeads_;
    int ready_ = 0;
};

void BM_OrderBoard(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    OrderBoardRig rig;
    std::string error = rig.Build();
    if (error.empty() && rig.OpenAndRefresh() != kOrders)
        error = "the refresh did not fill the board";
    if (error.empty() && (rig.Ready() == 0 || rig.Ready() == kOrders))
        error = "the warehouse should deliver some orders, not all: " + std::to_string(rig.Ready());
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        engine::Log::SetEnabled(true);
        return;
    }
    int orders = 0;
    for (auto _ : state) benchmark::DoNotOptimize(orders = rig.OpenAndRefresh());
    engine::Log::SetEnabled(true);
    state.counters["orders"] = orders;
    state.counters["deliverable"] = rig.Ready();
    state.counters["goodKinds"] = rig.Kinds();
}
BENCHMARK(BM_OrderBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
