#pragma once

#include "engine/content/FieldKinds.h"

// A cell of a grid: column x, row y. Authored as {"x": .., "y": ..}.
struct ItemIndex {
    ItemIndex() = default;
    ItemIndex(int x, int y) : x(x), y(y) {}
    bool operator==(const ItemIndex&) const = default;

    static void Describe(engine::Fields<ItemIndex>& f);

    int x = 0;
    int y = 0;
};
