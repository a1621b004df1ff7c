// The settlement window: its tiles, its take button and the hand-over of
// what does not fit to the overflow window.

#include "level/end/SettlementResultTC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "level/end/SignInWareHouseTC.h"
#include "tests/level/end/LevelEndFixture.h"

namespace {

// Opens the settlement window over a city whose eight product pictures are identical. An item is
// given as product or souvenir, its index within the city and a count, with -1 for souvenirs.
// Absolute ids add the city's base: product 2 is id 10, product 5 is id 13 and souvenir 4 is id
// 19.
class SettlementResultTCTest : public levelend::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        LoadCity("SY", CityWithProducts());  // city 1: products 8.., souvenirs 15..
        popups_ = MakePopups();
        settle_ = popups_->GetSettlementResultTC_YJTc();
        ASSERT_NE(settle_, nullptr);
        ASSERT_EQ(settle_->itemList.size(), 7u);
    }
    SettlementResultItem* Tile(size_t i) { return settle_->itemList.at(i).Get(); }
    // A missing component counts as hidden. Only the node's own active flag is read, so a hidden
    // parent does not matter.
    static bool Shown(const engine::Component* c) { return c && c->GetNode()->ActiveSelf(); }

    LevelCommonEffectMgr* popups_ = nullptr;
    SettlementResultTC* settle_ = nullptr;
};

TEST_F(SettlementResultTCTest, TilesShowCountsNewBadgesAndSouvenirGoldWithTheVipShare) {
    struct Case {
        bool vip;
        std::string gold;  // the souvenir tile's gold line: cost 100 + 19
    };
    // Set here so that the expected gold follows from a known share: 119 without VIP, and 119 ×
    // 1.55 shown as 184 with it.
    CFGMananger::Instance()->CFG()->delegetDataAssset.vipSouGoldPrecentage = 0.55f;
    for (const Case& c : {Case{false, "119"}, Case{true, "184"}}) {  // 1.55 × 119 = 184.45
        data_->localSaveStruct.vipDataAsset.becameVIP = c.vip;
        // The second list runs parallel to the items and says which are new, so the middle product
        // gets no badge.
        settle_->OpenSucWindow({{true, 2, 3}, {true, 5, 1}, {false, 4, -1}}, {true, false, true});
        StepSeconds(0.3);
        EXPECT_TRUE(settle_->IsOpen());
        EXPECT_FLOAT_EQ(settle_->obj_Show->LocalScale().x, 1);

        ASSERT_TRUE(Shown(Tile(0)->img_Res.Get()));
        EXPECT_EQ(Tile(0)->img_Res->GetSprite()->Name(), kProductPicture);
        EXPECT_TRUE(Tile(0)->obj_New->ActiveSelf());
        EXPECT_EQ(Tile(0)->txt_Count->GetText(), "X 3");
        EXPECT_FALSE(Shown(Tile(0)->txt_GoldCount.Get())) << "products pay no gold here";
        EXPECT_FALSE(Tile(1)->obj_New->ActiveSelf()) << "collected in an earlier visit";

        SettlementResultItem* sou = Tile(2);
        EXPECT_TRUE(sou->obj_New->ActiveSelf());
        EXPECT_FALSE(Shown(sou->txt_Count.Get())) << "a souvenir has no count";
        ASSERT_TRUE(Shown(sou->txt_GoldCount.Get()));
        const std::string line = sou->txt_GoldCount->GetText();
        // Compares only the end of the line, since the amount may have other text before it.
        EXPECT_EQ(line.substr(line.size() - c.gold.size()), c.gold) << line;

        // Three items fill tiles 0 to 2. The other four must be blank, also when the window is
        // opened again for the second case.
        for (size_t i = 3; i < 7; ++i) {
            EXPECT_FALSE(Shown(Tile(i)->img_Res.Get())) << "blank tile " << i;
            EXPECT_FALSE(Tile(i)->obj_Achieve->ActiveSelf());
        }
    }
}

// The cost is limited to 1,000,000 before the VIP share is added, so 2,000,000 gives 1,500,000
// with a share of 0.5. Limiting afterwards would give 1,000,000. A negative cost hides the gold
// line, VIP or not.
TEST_F(SettlementResultTCTest, SouvenirTilesShowTheGoldTheBarPays) {
    struct Case {
        int cost;
        bool vip;
        std::string gold;
    };
    CFGMananger::Instance()->CFG()->delegetDataAssset.vipSouGoldPrecentage = 0.5f;
    for (const Case& c : {Case{2000000, false, "1000000"}, Case{2000000, true, "1500000"},
                          Case{-40, false, ""}, Case{-40, true, ""}}) {
        SCOPED_TRACE(c.cost);
        // Key 19 is the city's souvenir base 15 plus index 4, the item opened below.
        CFGMananger::Instance()->CFG()->souvenirCfgDataAsset._SouvenirCfgs.at(19).souvenirCost =
            c.cost;
        data_->localSaveStruct.vipDataAsset.becameVIP = c.vip;
        settle_->OpenSucWindow({{false, 4, -1}}, {true});
        StepSeconds(0.3);
        SettlementResultItem* sou = Tile(0);
        if (c.gold.empty()) {
            EXPECT_FALSE(Shown(sou->txt_GoldCount.Get())) << "a negative cost pays nothing";
            continue;
        }
        ASSERT_TRUE(Shown(sou->txt_GoldCount.Get()));
        const std::string line = sou->txt_GoldCount->GetText();
        EXPECT_EQ(line.substr(line.size() - c.gold.size()), c.gold) << line;
    }
}

TEST_F(SettlementResultTCTest, TheTakeButtonStoresWhatFitsOnceAndHandsTheRestOver) {
    struct Case {
        const char* name;
        int capacity;
        std::vector<int> storedIds, storedCounts;      // warehouse afterwards
        std::vector<int> overflowIds, overflowCounts;  // absolute ids
    };
    // In this order: the window is first asked for while nothing overflows.
    const std::vector<Case> cases = {
        {"room for all", 30, {10, 13}, {3, 2}, {}, {}},
        {"split at the capacity", 4, {10, 13}, {3, 1}, {13}, {1}},
        {"full", 0, {}, {}, {10, 13}, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warehouse() = WareHourseDataAsset{};
        Warehouse().warehourseCount = c.capacity;
        // The log is not cleared between cases, so hall requests are counted from here.
        const size_t loads = HallLoads();
        settle_->OpenSucWindow({{true, 2, 3}, {false, 0, -1}, {true, 5, 2}}, {true, true, true});
        settle_->Z_BtnClick_Get();
        // A second press must change nothing: no goods stored twice and no second request for the
        // hall.
        settle_->Z_BtnClick_Get();
        EXPECT_EQ(Warehouse().curObtainWoodsID, c.storedIds);
        EXPECT_EQ(Warehouse().curObtainWoodsCount, c.storedCounts);

        SignInWareHouseTC* overflow = popups_->GetSignInWareHouseTC_YJTc();
        ASSERT_NE(overflow, nullptr);
        if (c.overflowIds.empty()) {
            EXPECT_EQ(HallLoads(), loads + 1);
            EXPECT_FALSE(overflow->IsOpen());
            continue;
        }
        EXPECT_EQ(HallLoads(), loads) << "the overflow window decides";
        ASSERT_TRUE(overflow->IsOpen());
        EXPECT_EQ(overflow->resultID, c.overflowIds);
        EXPECT_EQ(overflow->resultCount, c.overflowCounts);
        EXPECT_FALSE(settle_->obj_ZheZhao->ActiveSelf());
        EXPECT_TRUE(log_.Contains("背包不够打开筛入界面!"));
    }
}

TEST_F(SettlementResultTCTest, OnlySouvenirsOrNothingSettledGoesStraightHome) {
    // With no room at all, anything treated as goods would open the overflow window instead of
    // going to the hall.
    Warehouse().warehourseCount = 0;
    settle_->OpenSucWindow({}, {});
    EXPECT_FALSE(Shown(Tile(0)->img_Res.Get()));
    settle_->Z_BtnClick_Get();
    settle_->OpenSucWindow({{false, 3, -1}}, {true});
    settle_->Z_BtnClick_Get();
    EXPECT_EQ(HallLoads(), 2u);
    EXPECT_EQ(log_.Count("全部完成返回大厅!"), 2u) << "reopening clears the used button";
    EXPECT_TRUE(Warehouse().curObtainWoodsID.empty());
}

TEST_F(SettlementResultTCTest, WithoutAnOverflowWindowTheGoodsAreKeptNotLost) {
    // Changed before the overflow window is first asked for, so creating it fails.
    popups_->signInWareHouseTC_YJPref = "LevelCommonRes/Missing";
    Warehouse().warehourseCount = 1;
    settle_->OpenSucWindow({{true, 2, 3}}, {true});
    settle_->Z_BtnClick_Get();
    // All 3 pieces are stored although there is room for only 1: with no window to sort them out,
    // the capacity gives way, and the level still returns to the hall.
    EXPECT_EQ(Warehouse().curObtainWoodsID, std::vector<int>{10});
    EXPECT_EQ(Warehouse().curObtainWoodsCount, std::vector<int>{3});
    EXPECT_TRUE(log_.Contains("没有筛入界面"));
    EXPECT_EQ(HallLoads(), 1u);
}

}  // namespace
