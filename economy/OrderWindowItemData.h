#pragma once

#include "foundation/scroll/IScrollViewItemDataBase.h"

// One order of the order board, as its recycling list sees it.
//
// For now the order only carries its completed state as a plain flag; the
// order board will work it out from the order's needs and the warehouse.
class OrderWindowItemData : public IScrollViewItemDataBase {
public:
    int _itemID() const override { return itemID_; }
    void Set_itemID(int value) override { itemID_ = value; }
    int _itemIndex() const override { return itemIndex_; }
    void Set_itemIndex(int value) override { itemIndex_ = value; }
    int GetItemID() const override { return itemID_; }
    void ConstructOneself(int id) override;
    int GetIndex() const override { return itemIndex_; }

    // The warehouse holds everything the order needs.
    bool IsCompleted() const override { return completed_; }
    void SetCompleted(bool completed) { completed_ = completed; }

private:
    int itemID_ = 0;
    int itemIndex_ = 0;
    bool completed_ = false;
};
