#pragma once

// Where the first cell of a recycling list sits and which way the list grows.
// 0 and 1 are vertical, 2 and 3 horizontal; the values are authored as ints.
enum class SvrollViewDirection : int {
    Vertical_Start_Up = 0,       // first at the top, grows downward
    Vertical_Start_Bottom = 1,   // first at the bottom, grows upward
    Horizontal_Starty_Left = 2,  // first at the left, grows rightward
    Horizontal_Start_Right = 3,  // first at the right, grows leftward
};

// One item of a recycling list's data. The list writes `_itemIndex` (the
// item's position at its last reload) and reads it back as the former
// position during animated edits, and sorts completed items (a fulfilled
// order) first; it uses no other member.
class IScrollViewItemDataBase {
public:
    virtual ~IScrollViewItemDataBase() = default;

    virtual int _itemID() const = 0;
    virtual void Set_itemID(int value) = 0;
    virtual int _itemIndex() const = 0;
    virtual void Set_itemIndex(int value) = 0;
    virtual int GetItemID() const = 0;
    // Fills the item from a configuration id.
    virtual void ConstructOneself(int id) = 0;
    virtual int GetIndex() const = 0;
    virtual bool IsCompleted() const { return false; }
};
