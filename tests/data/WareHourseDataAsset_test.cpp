// The warehouse store: receipt within capacity, stuff-ins, deductions and the
// invariants every change keeps (parallel lists, unique ids, counts >= 1,
// ids ascending after an addition).
#include "data/WareHourseDataAsset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/StoreRig.h"

namespace {

using Ints = std::vector<int>;

// Gives each test a store in any state it likes, including ones the store's own methods would not
// leave behind, and level rows for the methods that look up a capacity or an allowance.
class WareHourseDataAssetTest : public storetest::StoreTest {
protected:
    // A store of that capacity holding the given goods.
    static WareHourseDataAsset Store(int capacity, Ints ids, Ints counts) {
        WareHourseDataAsset w;
        // The fields are written directly, without merging, sorting or repair, so the lists may be
        // out of order or of different lengths when a test needs that.
        w.warehourseCount = capacity;
        w.curObtainWoodsID = std::move(ids);
        w.curObtainWoodsCount = std::move(counts);
        return w;
    }
    // A row carries no level of its own here: its position is the level, so the first pair
    // describes level 0 and the second level 1.
    void AddLevels(std::vector<std::pair<int, int>> capacityAndStuffed) {
        for (auto [capacity, stuffed] : capacityAndStuffed) {
            WareHourseCFG row;
            row._warehouseCapacity = capacity;
            row._numberOfStuffed = stuffed;
            cfg_->hourseCfgDataAsset._wareHourseCfgs.push_back(row);
        }
    }
};

TEST_F(WareHourseDataAssetTest, ANewStoreIsEmptyWithThirtyFreeUnits) {
    const WareHourseDataAsset w;
    EXPECT_EQ(w.warehourseLevel, 0);
    EXPECT_EQ(w.warehourseCount, 30);
    EXPECT_EQ(w.GetAllCount(), 0);
    EXPECT_EQ(w.WarehourseRemainingCount(), 30);
    // Asking for nothing is met even by an empty store.
    EXPECT_TRUE(w.IsSufficientInventory({}, {}));
}

TEST_F(WareHourseDataAssetTest, ReceiptStoresInOrderSplitsTheCrossingGoodAndReturnsTheRest) {
    struct Case {
        std::string name;
        WareHourseDataAsset before;
        Ints ids, counts;
        Ints storedIds, storedCounts, backIds, backCounts;
    };
    // In the first case 6 of 10 units are used, so 4 are free: good 3 stores 4 of its 5 and gives
    // 1 back, and good 7 gives back all 3. Good 3 then stands before 50 because ids are kept
    // ascending. In the last case goods 5 and 6 are skipped without using space, so good 7 gets
    // both free units and returns the other 2.
    const std::vector<Case> cases = {
        {"four free units", Store(10, {50}, {6}), {3, 7}, {5, 3}, {3, 50}, {4, 6}, {3, 7}, {1, 3}},
        {"all fit", Store(30, {}, {}), {9, 2}, {5, 3}, {2, 9}, {3, 5}, {}, {}},
        {"full store", Store(5, {1}, {5}), {4, 2}, {1, 2}, {1}, {5}, {4, 2}, {1, 2}},
        {"over capacity", Store(5, {1}, {9}), {4}, {3}, {1}, {9}, {4}, {3}},
        {"merges with a stored good", Store(10, {4}, {2}), {4}, {3}, {4}, {5}, {}, {}},
        {"exact fit then nothing", Store(4, {}, {}), {8, 9}, {4, 1}, {8}, {4}, {9}, {1}},
        {"zero and negative counts are neither stored nor returned",
         Store(2, {}, {}),
         {5, 6, 7},
         {0, -3, 4},
         {7},
         {2},
         {7},
         {2}},
    };
    for (const Case& c : cases) {
        // The receipt changes the store and the cases are const, so each one runs on a copy.
        WareHourseDataAsset w = c.before;
        Ints backIds{99}, backCounts{99};  // the out lists are replaced
        w.ReceiptInspection(c.ids, c.counts, backIds, backCounts);
        EXPECT_EQ(w.curObtainWoodsID, c.storedIds) << c.name;
        EXPECT_EQ(w.curObtainWoodsCount, c.storedCounts) << c.name;
        EXPECT_EQ(backIds, c.backIds) << c.name;
        EXPECT_EQ(backCounts, c.backCounts) << c.name;
    }
}

TEST_F(WareHourseDataAssetTest, ReceiptRepairsAnUnsetCapacityFromTheLevelRow) {
    AddLevels({{20, 0}, {40, 0}});
    // A capacity of -1 stands for unset. The 25 units received below fit level 1's capacity of 40
    // but not level 0's 20, so the empty return list also shows that the right row was read.
    WareHourseDataAsset w = Store(-1, {}, {});
    w.warehourseLevel = 1;
    Ints backIds, backCounts;
    w.ReceiptInspection({3}, {25}, backIds, backCounts);
    EXPECT_EQ(w.warehourseCount, 40);
    EXPECT_EQ(w.curObtainWoodsCount, Ints{25});
    EXPECT_TRUE(backIds.empty());
}

TEST_F(WareHourseDataAssetTest, MismatchedReceiptListsAreLoggedAndOnlyPairsAreStored) {
    WareHourseDataAsset w;
    Ints backIds, backCounts;
    // Only id 1 has a count at its position; ids 2 and 3 have none and are not stored.
    w.ReceiptInspection({1, 2, 3}, {4}, backIds, backCounts);
    EXPECT_EQ(w.curObtainWoodsID, Ints{1});
    EXPECT_TRUE(log_.Contains("3 ids but 1 counts"));
}

TEST_F(WareHourseDataAssetTest, TheUnlimitedStuffInIgnoresCapacityAndTheNextReceiptReturnsAll) {
    // The store starts exactly full, 20 + 10 of 30, with its ids out of order. Sorting has to move
    // each count along with its id, giving 3 with 10 and 17 with 20.
    WareHourseDataAsset w = Store(30, {17, 3}, {20, 10});
    w.SortWardHourse();
    // Good 3 is already stored and grows from 10 to 14, good 9 is inserted between 3 and 17, and
    // the negative count for good 4 adds no entry.
    w.ForciblyStuffIn({9, 3, 4}, {6, 4, -2});
    EXPECT_EQ(w.curObtainWoodsID, (Ints{3, 9, 17}));
    EXPECT_EQ(w.curObtainWoodsCount, (Ints{14, 6, 20}));
    // 14 + 6 + 20 makes 40 units against a capacity of 30. The remaining count goes below zero
    // instead of stopping there, and a receipt must treat that as no free space.
    EXPECT_EQ(w.WarehourseRemainingCount(), -10);
    Ints backIds, backCounts;
    w.ReceiptInspection({1, 2}, {1, 1}, backIds, backCounts);
    EXPECT_EQ(backIds, (Ints{1, 2}));
    EXPECT_EQ(w.GetAllCount(), 40);
}

TEST_F(WareHourseDataAssetTest, TheLimitedStuffInAddsUpToTheLevelAllowance) {
    AddLevels({{30, 0}, {50, 5}});
    // An empty store with 50 free units makes sure that the limit met below is the allowance of 5
    // and not the capacity.
    WareHourseDataAsset w = Store(50, {}, {});
    w.warehourseLevel = 1;
    Ints backIds, backCounts;
    // Good 2 uses 3 of the 5 allowed units, good 6 gets the last 2 and returns 2, and good 8
    // returns whole.
    w.ForciblyStuffIn({2, 6, 8}, {3, 4, 1}, backIds, backCounts);
    EXPECT_EQ(w.curObtainWoodsID, (Ints{2, 6}));
    EXPECT_EQ(w.curObtainWoodsCount, (Ints{3, 2}));
    EXPECT_EQ(backIds, (Ints{6, 8}));
    EXPECT_EQ(backCounts, (Ints{2, 1}));
    // A level without a row allows nothing and says so.
    w.warehourseLevel = 7;
    // The out lists still hold the goods of the previous call, so a result of exactly one count
    // also shows that they are replaced, not appended to.
    w.ForciblyStuffIn({2}, {1}, backIds, backCounts);
    EXPECT_EQ(backCounts, Ints{1});
    EXPECT_TRUE(log_.Contains("no warehouse row for level 7"));
}

TEST_F(WareHourseDataAssetTest, DeductionsDropEmptiedGoodsAndKeepTheOrder) {
    WareHourseDataAsset w = Store(30, {2, 5, 8, 11}, {3, 4, 1, 6});
    // Good 5 is used up and leaves both lists, good 11 goes from 6 to 4, and good 40 is not stored
    // and changes nothing.
    w.DeductItems({5, 40, 11}, {4, 1, 2});
    EXPECT_EQ(w.curObtainWoodsID, (Ints{2, 8, 11}));
    EXPECT_EQ(w.curObtainWoodsCount, (Ints{3, 1, 4}));

    w.DeductItemsSingle(2, 9);  // more than stored: the entry goes, silently
    EXPECT_EQ(w.curObtainWoodsID, (Ints{8, 11}));
    // This also covers good 40 above: the list form passes over an unknown id without this
    // message, which is why the count further down is exactly 2.
    EXPECT_FALSE(log_.Contains("你想移除的物品ID不存在"));

    int taken = -1;
    w.DeductItemsSingleAllCount(11, taken);
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(w.curObtainWoodsID, Ints{8});

    w.DeductItemsSingle(99, 1);
    w.DeductItemsSingleAllCount(99, taken);
    // The variable still held 4 from the call before, so an unknown id must write 0 and not leave
    // it untouched.
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(log_.Count("你想移除的物品ID不存在"), 2u);
    EXPECT_EQ(w.curObtainWoodsCount, Ints{1});
}

TEST_F(WareHourseDataAssetTest, InventoryTestsLookAtEachPositionOnItsOwn) {
    const WareHourseDataAsset w = Store(30, {3, 9}, {4, 2});
    EXPECT_TRUE(w.IsSufficientInventory({3, 9}, {4, 2}));
    EXPECT_TRUE(w.IsSufficientInventory({3, 3}, {4, 4}));  // a repeated id is not summed
    // Good 7 is not stored, and that fails the test even though 0 units of it are asked for.
    EXPECT_FALSE(w.IsSufficientInventory({3, 7}, {1, 0}));
    // Lists of different lengths are refused, although the one complete pair could be met.
    EXPECT_FALSE(w.IsSufficientInventory({3}, {1, 1}));
    EXPECT_FALSE(w.IsSufficientInventory({9}, {3}));

    int diff = 0;
    EXPECT_TRUE(w.IsareEnoughItems(3, 4, diff));
    EXPECT_EQ(diff, -2);
    // Only 2 of the 5 units are stored, so diff receives the 3 that are lacking. For good 7 below,
    // which is not stored, it receives the full 5.
    EXPECT_FALSE(w.IsareEnoughItems(9, 5, diff));
    EXPECT_EQ(diff, 3);
    EXPECT_FALSE(w.IsareEnoughItems(7, 5, diff));
    EXPECT_EQ(diff, 5);
    EXPECT_EQ(w.GetItemCount(7), 0);
}

TEST_F(WareHourseDataAssetTest, ACopyIsIndependentOfTheRealStore) {
    WareHourseDataAsset real = Store(30, {3}, {4});
    WareHourseDataAsset copy(real);
    // Taking all 4 units removes the entry, so lists shared between the two stores would show up
    // in the real one.
    copy.DeductItemsSingle(3, 4);
    EXPECT_TRUE(copy.curObtainWoodsID.empty());
    EXPECT_EQ(real.GetItemCount(3), 4);
}

TEST_F(WareHourseDataAssetTest, ADamagedSaveIsRepairedByTheNextChange) {
    // Lists of different lengths, a duplicate id and an empty count.
    WareHourseDataAsset w = Store(30, {9, 4, 9, 2}, {1, 0, 2});
    // The last id has no count and is dropped, good 4 goes because its count is 0, and the two
    // entries of good 9 merge to 1 + 2 = 3. The added good 5 then sorts in front of it.
    w.ADDItemsSingle(5, 1);
    EXPECT_EQ(w.curObtainWoodsID, (Ints{5, 9}));
    EXPECT_EQ(w.curObtainWoodsCount, (Ints{1, 3}));
    EXPECT_TRUE(log_.Contains("the unpaired are dropped"));
}

}  // namespace
