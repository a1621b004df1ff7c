#pragma once

// A cell of a grid: column x, row y.
struct ItemIndex {
    ItemIndex(int x, int y) : x(x), y(y) {}
    bool operator==(const ItemIndex&) const = default;

    int x;
    int y;
};
