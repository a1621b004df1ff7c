/*
 * Keeps the warehouse's goods as two parallel lists, ids and counts, and moves units in and out of
 * them. Additions all go through ADDItemsSingle, which merges, then drops empty entries and sorts;
 * deductions change counts in place and let FlashWareHourse remove what ran out. Only
 * ReceiptInspection respects the capacity; the stuff-in variants ignore it or use the level row's
 * allowance. Because entries move or vanish after a change, a position found earlier must not be
 * reused.
 */
#include "data/WareHourseDataAsset.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WareHourseCFG.h"
#include "engine/core/Log.h"

void WareHourseDataAsset::Describe(engine::Fields<WareHourseDataAsset>& f) {
    f.Field("warehourseLevel", &WareHourseDataAsset::warehourseLevel, engine::AtLeast(0));
    // The lower bound is -1, not 0, because -1 is the marker that FlashWareHourseCount replaces
    // with the level row's capacity.
    f.Field("warehourseCount", &WareHourseDataAsset::warehourseCount, engine::AtLeast(-1));
    f.Field("curObtainWoodsID", &WareHourseDataAsset::curObtainWoodsID,
            engine::Each(engine::Within(0, kLastProductId)));
    f.Field("curObtainWoodsCount", &WareHourseDataAsset::curObtainWoodsCount,
            engine::Each(engine::Count()));
    f.Parallel(&WareHourseDataAsset::curObtainWoodsID, &WareHourseDataAsset::curObtainWoodsCount);
}

namespace {

constexpr const char* kAbsentItem = "你想移除的物品ID不存在";

// Null means no table or no such row, already logged here, so callers only choose their fallback:
// the capacity stays as it was, or the stuff-in allowance is 0.
const WareHourseCFG* LevelRow(int level) {
    const CFGMananger* cfgs = CFGMananger::Instance();
    const WareHourseCFGDataAsset* table =
        cfgs ? cfgs->GetGameCFG<WareHourseCFGDataAsset>() : nullptr;
    if (!table) {
        engine::Log::Error("WareHourseDataAsset: no warehouse table");
        return nullptr;
    }
    if (level < 0 || static_cast<size_t>(level) >= table->_wareHourseCfgs.size()) {
        engine::Log::Error("WareHourseDataAsset: no warehouse row for level " +
                           std::to_string(level));
        return nullptr;
    }
    return &table->_wareHourseCfgs[level];
}

// Pairs beyond the shorter list have no partner: they are logged and left out.
size_t PairCount(const std::vector<int>& ids, const std::vector<int>& counts, const char* op) {
    if (ids.size() != counts.size())
        engine::Log::Error(std::string("WareHourseDataAsset::") + op + ": " +
                           std::to_string(ids.size()) + " ids but " +
                           std::to_string(counts.size()) + " counts; the unpaired are skipped");
    return std::min(ids.size(), counts.size());
}

// Sums and differences are formed in 64 bits and narrowed here. A count of 2147483647 plus 10
// stays at 2147483647 instead of overflowing, which is undefined for int.
int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

}  // namespace

// The working members are left out: each is cleared before it is refilled, so a copy can start
// with empty ones. A new saved field must be added both here and in operator=.
WareHourseDataAsset::WareHourseDataAsset(const WareHourseDataAsset& _data)
    : BaseLocalData(),
      warehourseLevel(_data.warehourseLevel),
      warehourseCount(_data.warehourseCount),
      curObtainWoodsID(_data.curObtainWoodsID),
      curObtainWoodsCount(_data.curObtainWoodsCount) {}

WareHourseDataAsset& WareHourseDataAsset::operator=(const WareHourseDataAsset& _data) {
    if (this != &_data) {
        warehourseLevel = _data.warehourseLevel;
        warehourseCount = _data.warehourseCount;
        curObtainWoodsID = _data.curObtainWoodsID;
        curObtainWoodsCount = _data.curObtainWoodsCount;
    }
    return *this;
}

int WareHourseDataAsset::GetAllCount() const {
    // The type of the start value is the type std::accumulate adds in; a plain 0 would make the
    // sum an int.
    int64_t sum =
        std::accumulate(curObtainWoodsCount.begin(), curObtainWoodsCount.end(), int64_t{0});
    return ClampToInt(sum);
}

int WareHourseDataAsset::WarehourseUseCount() const {
    return GetAllCount();
}

int WareHourseDataAsset::WarehourseRemainingCount() const {
    return ClampToInt(static_cast<int64_t>(warehourseCount) - GetAllCount());
}

// Only the marker -1 is replaced, so changing the level alone does not change a capacity already
// set. When the row is missing the marker stays, and the next call tries again.
void WareHourseDataAsset::FlashWareHourseCount() {
    if (warehourseCount != -1) return;
    if (const WareHourseCFG* row = LevelRow(warehourseLevel))
        warehourseCount = row->_warehouseCapacity;
}

bool WareHourseDataAsset::DetermineIsHaveItem(int _itemID) const {
    return std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemID) !=
           curObtainWoodsID.end();
}

int WareHourseDataAsset::GetItemCount(int _itemID) const {
    auto it = std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemID);
    if (it == curObtainWoodsID.end()) return 0;
    size_t i = static_cast<size_t>(it - curObtainWoodsID.begin());
    // An id that has lost its count in a list of unequal length reads as 0 units.
    return i < curObtainWoodsCount.size() ? curObtainWoodsCount[i] : 0;
}

bool WareHourseDataAsset::IsSufficientInventory(const std::vector<int>& _itemids,
                                                const std::vector<int>& _itemcount) const {
    if (_itemids.size() != _itemcount.size()) return false;
    for (size_t i = 0; i < _itemids.size(); ++i) {
        // Needed even though GetItemCount gives 0 for an absent id: a request for 0 units would
        // otherwise pass without the entry.
        if (!DetermineIsHaveItem(_itemids[i])) return false;
        if (GetItemCount(_itemids[i]) < _itemcount[i]) return false;
    }
    return true;
}

// With 5 stored and 8 asked, the difference is 3. A real shortage of a stored good is at least 1,
// so -2 cannot be mistaken for one.
bool WareHourseDataAsset::IsareEnoughItems(int _itemid, int _itemcount,
                                           int& numberOfDifferences) const {
    if (!DetermineIsHaveItem(_itemid)) {
        numberOfDifferences = _itemcount;
        return false;
    }
    const int stored = GetItemCount(_itemid);
    if (stored >= _itemcount) {
        numberOfDifferences = -2;
        return true;
    }
    numberOfDifferences = _itemcount - stored;
    return false;
}

// With capacity 30, 25 stored and counts 3, 4, 1: the 3 fit, 2 of the 4 fit and 2 come back, then
// the 1 comes back whole. The out lists must not be the input lists, since they are emptied before
// the input is read.
void WareHourseDataAsset::ReceiptInspection(const std::vector<int>& _ids,
                                            const std::vector<int>& _counts,
                                            std::vector<int>& _newIds,
                                            std::vector<int>& _newCounts) {
    _newIds.clear();
    _newCounts.clear();
    // An unrepaired -1 would read as a full store and turn every good away.
    FlashWareHourseCount();
    const size_t n = PairCount(_ids, _counts, "ReceiptInspection");
    for (size_t i = 0; i < n; ++i) {
        const int id = _ids[i];
        const int count = _counts[i];
        if (count <= 0) continue;
        // Read afresh for each good, because the additions before it have used up room.
        const int free = WarehourseRemainingCount();
        if (free <= 0) {
            _newIds.push_back(id);
            _newCounts.push_back(count);
        } else if (count > free) {
            ADDItemsSingle(id, free);
            _newIds.push_back(id);
            _newCounts.push_back(count - free);
        } else {
            ADDItemsSingle(id, count);
        }
    }
}

void WareHourseDataAsset::ADDItemsSingle(int _itemids, int _itemcount) {
    // Appending to lists of different lengths would pair the new count with
    // another good.
    if (curObtainWoodsID.size() != curObtainWoodsCount.size()) FlashWareHourse();
    // The search must follow the repair above, which can cut ids off the end of the list.
    auto it = std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemids);
    size_t i = static_cast<size_t>(it - curObtainWoodsID.begin());
    if (it != curObtainWoodsID.end() && i < curObtainWoodsCount.size()) {
        curObtainWoodsCount[i] =
            ClampToInt(static_cast<int64_t>(curObtainWoodsCount[i]) + _itemcount);
    } else {
        curObtainWoodsID.push_back(_itemids);
        curObtainWoodsCount.push_back(_itemcount);
    }
    // Dropping entries below 1 here means that adding 0 units of a new good leaves no trace; the
    // limited ForciblyStuffIn relies on that.
    FlashWareHourse();
    SortWardHourse();
}

void WareHourseDataAsset::ForciblyStuffIn(const std::vector<int>& _ids,
                                          const std::vector<int>& _counts) {
    const size_t n = PairCount(_ids, _counts, "ForciblyStuffIn");
    // A stuff-in only ever adds: a negative count must not take stored goods.
    for (size_t i = 0; i < n; ++i)
        if (_counts[i] > 0) ADDItemsSingle(_ids[i], _counts[i]);
}

// The allowance is counted per call and the free space is not consulted. With an allowance of 5
// and counts 3, 4, 2: 3 are added, then 2 of the 4 with 2 handed back, then the last 2 are handed
// back.
void WareHourseDataAsset::ForciblyStuffIn(const std::vector<int>& _ids,
                                          const std::vector<int>& _counts,
                                          std::vector<int>& _newIds, std::vector<int>& _newCounts) {
    _newIds.clear();
    _newCounts.clear();
    const WareHourseCFG* row = LevelRow(warehourseLevel);
    // Without a row, or with a negative value in it, nothing may be added and every positive count
    // is handed back.
    const int allowance = row ? std::max(0, row->_numberOfStuffed) : 0;
    int used = 0;
    const size_t n = PairCount(_ids, _counts, "ForciblyStuffIn");
    for (size_t i = 0; i < n; ++i) {
        if (_counts[i] <= 0) continue;
        const int left = allowance - used;
        if (left < _counts[i]) {
            // Once the allowance is used up, left is 0 and this addition changes no stock.
            ADDItemsSingle(_ids[i], left);
            _newIds.push_back(_ids[i]);
            _newCounts.push_back(_counts[i] - left);
            used = allowance;
        } else {
            ADDItemsSingle(_ids[i], _counts[i]);
            used += _counts[i];
        }
    }
}

// Does not check the stock: taking 5 from 3 gives -2, and the entry is dropped below. Callers that
// need the full amount ask IsSufficientInventory first.
void WareHourseDataAsset::DeductItems(const std::vector<int>& _itemids,
                                      const std::vector<int>& _itemcount) {
    const size_t n = PairCount(_itemids, _itemcount, "DeductItems");
    for (size_t k = 0; k < n; ++k) {
        auto it = std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemids[k]);
        size_t i = static_cast<size_t>(it - curObtainWoodsID.begin());
        if (it == curObtainWoodsID.end() || i >= curObtainWoodsCount.size()) continue;
        curObtainWoodsCount[i] =
            ClampToInt(static_cast<int64_t>(curObtainWoodsCount[i]) - _itemcount[k]);
    }
    // Done after the loop, so a good that reached 0 is still found when its id is repeated in the
    // request.
    FlashWareHourse();
    SortWardHourse();
}

// Unlike DeductItems, an absent id is logged. No sort is needed, since removing an entry keeps the
// order of the others.
void WareHourseDataAsset::DeductItemsSingle(int _itemid, int _itemcount) {
    auto it = std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemid);
    size_t i = static_cast<size_t>(it - curObtainWoodsID.begin());
    if (it == curObtainWoodsID.end() || i >= curObtainWoodsCount.size()) {
        engine::Log::Error(kAbsentItem);
        return;
    }
    curObtainWoodsCount[i] = ClampToInt(static_cast<int64_t>(curObtainWoodsCount[i]) - _itemcount);
    FlashWareHourse();
}

void WareHourseDataAsset::DeductItemsSingleAllCount(int _itemid, int& _itemCount) {
    auto it = std::find(curObtainWoodsID.begin(), curObtainWoodsID.end(), _itemid);
    size_t i = static_cast<size_t>(it - curObtainWoodsID.begin());
    if (it == curObtainWoodsID.end() || i >= curObtainWoodsCount.size()) {
        engine::Log::Error(kAbsentItem);
        _itemCount = 0;
        return;
    }
    // Read before the count is zeroed; FlashWareHourse then removes the entry.
    _itemCount = curObtainWoodsCount[i];
    curObtainWoodsCount[i] = 0;
    FlashWareHourse();
}

// Ids 7, 3, 7 with counts 2, 5, 1 become ids 3, 7 with counts 5, 3.
void WareHourseDataAsset::SortWardHourse() {
    _tempDic.clear();
    const size_t n = std::min(curObtainWoodsID.size(), curObtainWoodsCount.size());
    for (size_t i = 0; i < n; ++i) _tempDic[curObtainWoodsID[i]] += curObtainWoodsCount[i];
    // The map is ordered by id, so it is the sorted store; a duplicate id from a
    // damaged save is merged into one entry.
    curObtainWoodsID.clear();
    curObtainWoodsCount.clear();
    for (const auto& [id, count] : _tempDic) {
        curObtainWoodsID.push_back(id);
        curObtainWoodsCount.push_back(count);
    }
}

void WareHourseDataAsset::FlashWareHourse() {
    if (curObtainWoodsID.size() != curObtainWoodsCount.size()) {
        // A damaged save: ids without a count, or counts without an id, carry
        // no goods; drop them so the lists stay parallel.
        engine::Log::Error("WareHourseDataAsset: " + std::to_string(curObtainWoodsID.size()) +
                           " ids but " + std::to_string(curObtainWoodsCount.size()) +
                           " counts; the unpaired are dropped");
        const size_t n = std::min(curObtainWoodsID.size(), curObtainWoodsCount.size());
        curObtainWoodsID.resize(n);
        curObtainWoodsCount.resize(n);
    }
    _illegalIndex.clear();
    // Testing k before decrementing lets the unsigned index reach 0 without wrapping inside the
    // body. Counts 4, 0, 2, 0 note the positions 3 and 1, in that order.
    for (size_t k = curObtainWoodsCount.size(); k-- > 0;) {
        if (curObtainWoodsCount[k] < 1) {
            _illegalIndex.push_back(static_cast<int>(k));
            curObtainWoodsCount.erase(curObtainWoodsCount.begin() + static_cast<ptrdiff_t>(k));
        }
    }
    // Highest position first, so the noted positions stay valid.
    for (int k : _illegalIndex) curObtainWoodsID.erase(curObtainWoodsID.begin() + k);
}

// The result is a list of its own, so a caller can deduct goods while walking through it. It holds
// ids only; the amounts are still read with GetItemCount.
const std::vector<int>& WareHourseDataAsset::GetOrderNotRequiredIDs() {
    _noRequiredIds.clear();
    const DataManager* data = DataManager::Instance();
    if (!data) {
        engine::Log::Error("WareHourseDataAsset: no save; no order board to compare with");
        return _noRequiredIds;
    }
    const OrderDataAsset& orders = data->localSaveStruct.OrderDataAsset;
    for (int id : curObtainWoodsID)
        if (!orders.GetOrderIsNeedThisItems(id)) _noRequiredIds.push_back(id);
    return _noRequiredIds;
}
