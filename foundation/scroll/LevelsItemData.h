#pragma once

#include "foundation/scroll/IScrollViewItemDataBase.h"

// A list item that holds nothing but an id; used to try lists out.
class LevelsItemData : public IScrollViewItemDataBase {
public:
    LevelsItemData() = default;
    explicit LevelsItemData(int id) { ConstructOneself(id); }

    int _itemID() const override { return itemID_; }
    void Set_itemID(int value) override { itemID_ = value; }
    int _itemIndex() const override { return itemIndex_; }
    void Set_itemIndex(int value) override { itemIndex_ = value; }
    int GetItemID() const override { return itemID_; }
    void ConstructOneself(int id) override;
    int GetIndex() const override { return itemIndex_; }

private:
    int itemID_ = 0;
    int itemIndex_ = 0;
};
