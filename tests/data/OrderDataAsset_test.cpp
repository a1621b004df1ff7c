// What the orders on the board still need of one city's goods.
#include "data/OrderDataAsset.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/data/StoreRig.h"

namespace {

using Ints = std::vector<int>;

class OrderDataAssetTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Goods 0..7 belong to city 0, 8..15 to city 1.
        for (int id = 0; id < 16; ++id) {
            SpecialtyCFG row;
            row.cityBelongSpecialty = id / 8;
            cfg_->specialtyCfgDataAsset._SpecialtyCfgs.push_back(row);
        }
    }
    void AddOrder(std::vector<std::pair<int, int>> goods) {
        OrderCFG row;
        row._orderID = static_cast<int>(cfg_->orderCfgDataAsset._allOrderCfgs.size());
        for (auto [id, count] : goods) {
            OrderCFGItem item;
            item._orderItemID = id;
            item._orderItemCoutn = count;
            row._orderItems.push_back(item);
        }
        cfg_->orderCfgDataAsset._allOrderCfgs.push_back(row);
    }
};

TEST_F(OrderDataAssetTest, AmountsAreSummedOverOrdersBeforeTheWarehouseIsAsked) {
    AddOrder({{3, 3}, {9, 1}});                       // order 0: a good of city 1 is not counted
    AddOrder({{5, 2}, {3, 3}});                       // order 1
    AddOrder({{1, 2}});                               // order 2: held in full
    Save().OrderDataAsset.ordersIDs = {1, 0, 2, 40};  // 40: no such row
    Save().WareHourseDataAsset.curObtainWoodsID = {1, 3};
    Save().WareHourseDataAsset.curObtainWoodsCount = {2, 4};

    auto [ids, counts] = Save().OrderDataAsset.OrderNeedCityWoods(0);
    EXPECT_EQ(ids, (Ints{5, 3}));
    EXPECT_EQ(counts, (Ints{2, 2}));
    EXPECT_TRUE(log_.Contains("no order row 40"));

    auto [otherIds, otherCounts] = Save().OrderDataAsset.OrderNeedCityWoods(1);
    EXPECT_EQ(otherIds, Ints{9});
    EXPECT_EQ(otherCounts, Ints{1});
}

}  // namespace
