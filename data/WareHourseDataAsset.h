#pragma once

#include <map>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

// The warehouse's saved state (save member "WareHourseDataAsset"): goods by
// absolute special-product id, with their counts in a parallel list.
//
// After every change of the goods: the two lists have the same length, an id
// stands at most once, every count is at least 1, and after an addition the
// ids ascend. The stored units may exceed the capacity (the unlimited
// stuff-in ignores it); the free space is then negative.
class WareHourseDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<WareHourseDataAsset>& f);

    WareHourseDataAsset() = default;
    // Orders try deductions out on a copy without touching the real store.
    WareHourseDataAsset(const WareHourseDataAsset& _data);
    WareHourseDataAsset& operator=(const WareHourseDataAsset& _data);

    // Sum of all stored counts.
    int GetAllCount() const;
    int WarehourseUseCount() const;
    // Capacity minus the stored units: 0 when full, negative past a stuff-in.
    int WarehourseRemainingCount() const;

    int WarehourseLevel() const { return warehourseLevel; }
    void SetWarehourseLevel(int value) { warehourseLevel = value; }
    int WarehourseCount() const { return warehourseCount; }
    void SetWarehourseCount(int value) { warehourseCount = value; }
    const std::vector<int>& CurObtainWoodsID() const { return curObtainWoodsID; }
    void SetCurObtainWoodsID(std::vector<int> value) { curObtainWoodsID = std::move(value); }
    const std::vector<int>& CurObtainWoodsCount() const { return curObtainWoodsCount; }
    void SetCurObtainWoodsCount(std::vector<int> value) { curObtainWoodsCount = std::move(value); }

    // A capacity of -1 takes the capacity of the stored level's row.
    void FlashWareHourseCount();

    bool DetermineIsHaveItem(int _itemID) const;
    // 0 for an absent id.
    int GetItemCount(int _itemID) const;
    // Each position on its own (a repeated id is not summed); false when an id
    // is absent or the lists differ in length; two empty lists give true.
    bool IsSufficientInventory(const std::vector<int>& _itemids,
                               const std::vector<int>& _itemcount) const;
    // Enough: true and -2. Too few: false and the units missing. Absent: false
    // and the whole count.
    bool IsareEnoughItems(int _itemid, int _itemcount, int& numberOfDifferences) const;

    // Stores the goods in the given order while there is room; the good that
    // crosses the capacity is split, every later one comes back whole. The
    // out lists are replaced; both empty means everything was stored.
    void ReceiptInspection(const std::vector<int>& _ids, const std::vector<int>& _counts,
                           std::vector<int>& _newIds, std::vector<int>& _newCounts);
    // Adds whatever the capacity, merging with a stored entry.
    void ADDItemsSingle(int _itemids, int _itemcount);
    // Adds every pair whatever the capacity: the overflow choices use it.
    void ForciblyStuffIn(const std::vector<int>& _ids, const std::vector<int>& _counts);
    // Adds up to the level row's stuff-in allowance and hands back the rest.
    void ForciblyStuffIn(const std::vector<int>& _ids, const std::vector<int>& _counts,
                         std::vector<int>& _newIds, std::vector<int>& _newCounts);
    // Absent ids are skipped.
    void DeductItems(const std::vector<int>& _itemids, const std::vector<int>& _itemcount);
    void DeductItemsSingle(int _itemid, int _itemcount);
    // Takes every unit of one good; _itemCount receives them (0 when absent).
    void DeductItemsSingleAllCount(int _itemid, int& _itemCount);

    // The stored ids, in stored order, that no order on the board lists (the
    // clearance sale sells them). The list is _noRequiredIds, refilled by the
    // next call. Without a save nothing counts as unneeded.
    const std::vector<int>& GetOrderNotRequiredIDs();

    // Ids ascending, each count beside its id.
    void SortWardHourse();
    // Drops every entry whose count fell below 1.
    void FlashWareHourse();

    int warehourseLevel = 0;   // row of the warehouse table
    int warehourseCount = 30;  // capacity in units; -1: the level row's capacity
    std::vector<int> curObtainWoodsID;
    std::vector<int> curObtainWoodsCount;

    // Working state, not saved.
    std::map<int, int> _tempDic;
    std::vector<int> _illegalIndex;
    std::vector<int> _noRequiredIds;
};
