#pragma once

#include <vector>

#include "data/OrderDataAsset.h"
#include "foundation/scroll/IScrollViewItemDataBase.h"

class OrderCFGDataAsset;
class OrderProbabilityCFGDataAsset;
class WareHourseDataAsset;

// One order on the board, in memory only: its kind, fee, goods and whether
// the warehouse can deliver it. The fee is drawn whenever the record is
// made, so it is not saved.
class OrderWindowItemData : public IScrollViewItemDataBase {
public:
    // A record not tied to the save (lists and tests set its state).
    OrderWindowItemData() = default;
    // Kind `orderItemID`, its fee multiple from order level `levle1`'s row,
    // customer picture `hid`; reads the saved warehouse and board.
    OrderWindowItemData(int orderItemID, int levle1, int hid);

    int _itemID() const override { return itemID_; }
    void Set_itemID(int value) override { itemID_ = value; }
    int _itemIndex() const override { return itemIndex_; }
    void Set_itemIndex(int value) override { itemIndex_ = value; }
    int GetItemID() const override { return itemID_; }
    // Fee, goods, amounts and type of kind `id` from the configuration.
    void ConstructOneself(int id) override;
    int GetIndex() const override { return itemIndex_; }

    // The saved warehouse holds every good in its amount. Without a save
    // the last stored value stands.
    void FlashData() const;
    bool IsCompleted() const override;
    void SetCompleted(bool completed) { _isCompleted = completed; }
    // The order's state in the board's saved list, when its slot exists.
    void SaveState(OrderItemState state);
    void DeductionWarehouseitems();

    int _orderFee() const { return orderFee_; }
    const std::vector<int>& _needItems() const { return needItems_; }
    const std::vector<int>& _needItemsCount() const { return needItemsCount_; }
    int _orderType() const { return orderType_; }

    WareHourseDataAsset* _wareHourseData = nullptr;
    OrderDataAsset* _orderData = nullptr;
    const OrderCFGDataAsset* _orderCfg = nullptr;
    const OrderProbabilityCFGDataAsset* _probabilityCfg = nullptr;
    int _headId = 0;
    mutable bool _isCompleted = false;
    int _levle = 0;

private:
    int itemID_ = 0;
    int itemIndex_ = 0;
    int orderFee_ = 0;
    std::vector<int> needItems_;
    std::vector<int> needItemsCount_;
    int orderType_ = 0;
};
