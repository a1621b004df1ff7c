// The purchasing records: one per city, their goods taken from the city's
// collection, and the question whether any city is idle or due.
#include "data/PurchasingDataAsset.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/HallTimeService.h"
#include "tests/data/StoreRig.h"

namespace {

// The hall clock's start, from which the due times below are counted.
constexpr int64_t kNow = 1767225600;

// Works on the store rig with goods collected in city 1 and none added for city 0, so a record
// filled from the wrong city would show.
class PurchasingDataAssetTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        HallTimeService::Instance()->SetStartTime(kNow);
        data_->BaseIDGetLevelData(1)->alreadyCollectedSpecialProductsIDs = {8, 10};
    }
    // Fetches the asset from the current save on each call instead of keeping a pointer to it.
    PurchasingDataAsset& Purchasing() { return Save().PurchasingDataAsset; }
};

// Unlocking city 1 twice adds one record. The index follows the order of unlocking, not the city
// id: city 1 came first, so city 0 sits at index 1, and a city without a record gives -1.
TEST_F(PurchasingDataAssetTest, ACityOpensOnceWithTheGoodsCollectedThere) {
    Purchasing().UnlockOneCity(1);
    Purchasing().UnlockOneCity(1);
    Purchasing().UnlockOneCity(0);
    EXPECT_EQ(Purchasing().GetUnlockCityCount(), 2);
    EXPECT_EQ(Purchasing().GetCityIDIndex(0), 1);
    EXPECT_EQ(Purchasing().GetCityIDIndex(5), -1);
    CityPurchasingData* city = Purchasing().GetCityData(1);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->_cityPurchasingWoodIds, (std::vector<int>{8, 10}));
    EXPECT_EQ(city->_cityState, PurchasingCityState::UnLock);
    EXPECT_TRUE(Purchasing().GetCityData(0)->_cityPurchasingWoodIds.empty());
}

TEST_F(PurchasingDataAssetTest, AResetKeepsStateAndCountAndReloadsTheGoods) {
    Purchasing().UnlockOneCity(1);
    CityPurchasingData& city = *Purchasing().GetCityData(1);
    city._cityState = PurchasingCityState::Completed;
    city._cityTimeStamp = kNow;
    city._cityPurchasingCount = 4;
    city._cityPurchasingPersonCount = 2;
    city._cityPurchasingGetCount = 6;
    city._cityPurchasingWoodCounts = {5, 1};
    // Collected after the record was made, so good 12 can appear in it only if the reset reads the
    // collection again.
    data_->BaseIDGetLevelData(1)->alreadyCollectedSpecialProductsIDs.push_back(12);
    city.ResetCityPurchasingData();
    EXPECT_EQ(city._cityState, PurchasingCityState::Completed);
    EXPECT_EQ(city._cityPurchasingCount, 4);
    // -1 marks a city with no purchase running; the state and the purchase count outlast the
    // reset.
    EXPECT_EQ(city._cityTimeStamp, -1);
    EXPECT_EQ(city._cityPurchasingPersonCount, 0);
    EXPECT_EQ(city._cityPurchasingGetCount, 0);
    EXPECT_TRUE(city._cityPurchasingWoodCounts.empty());
    EXPECT_EQ(city._cityPurchasingWoodIds, (std::vector<int>{8, 10, 12}));
}

TEST_F(PurchasingDataAssetTest, ACityIsDoneWhenIdleOrDue) {
    EXPECT_FALSE(Purchasing().IsCityPurchasingCompleted());  // no city yet
    Purchasing().UnlockOneCity(0);
    Purchasing().UnlockOneCity(1);
    EXPECT_TRUE(Purchasing().IsCityPurchasingCompleted());  // both idle
    // City 0 is due in 60 seconds and city 1 in 10. Advancing by 10 reaches city 1's time exactly,
    // which already counts as due, and one such city is enough.
    Purchasing().GetCityData(0)->_cityTimeStamp = kNow + 60;
    Purchasing().GetCityData(1)->_cityTimeStamp = kNow + 10;
    EXPECT_FALSE(Purchasing().IsCityPurchasingCompleted());
    HallTimeService::Instance()->Advance(10);
    EXPECT_TRUE(Purchasing().IsCityPurchasingCompleted());
}

}  // namespace
