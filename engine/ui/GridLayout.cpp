/*
 * Settles a column count, sizes the block of cells from it, then aligns that block inside the
 * padded rect and fills it row by row. Measuring and arranging both take their count from Columns,
 * so they agree on the shape. Children are given the cell size, whatever their own.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace engine {

void GridLayout::Describe(Fields<GridLayout>& f) {
    f.Base<LayoutGroup>();
    f.Field("cellSize", &GridLayout::cellSize_);
    f.Field("spacing", &GridLayout::spacing_);
    f.Field("constraint", &GridLayout::constraint_);
    f.Field("constraintCount", &GridLayout::constraintCount_);
}

int GridLayout::Columns(int count) const {
    int cols = 1;
    switch (constraint_) {
        case Constraint::FixedColumns:
            cols = std::max(1, constraintCount_);
            break;
        case Constraint::FixedRows: {
            int rows = std::max(1, constraintCount_);
            // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3
            // columns.
            cols = std::max(1, (count + rows - 1) / rows);
            break;
        }
        case Constraint::Flexible: {
            UiRect* rect = GetNode()->GetComponent<UiRect>();
            float width = rect ? rect->Size().x : 0;
            Padding p = GetPadding();
            float inner = width - p.left - p.right;
            // A row has one gap fewer than cells, so one spacing is added to the width before
            // dividing: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
            float step = cellSize_.x + spacing_.x;
            // The small slack keeps an exact fit from losing a column to rounding.
            if (step > 0) cols = static_cast<int>(std::floor((inner + spacing_.x + 1e-3f) / step));
            // At least one column, as Arrange divides by this count.
            cols = std::max(1, cols);
            break;
        }
    }
    return cols;
}

Vec2 GridLayout::BlockSize(int count) const {
    if (count <= 0) return {};
    // A row that is not full narrows the block, so 2 children in 5 columns are aligned as 2 cells.
    int cols = std::min(Columns(count), count);
    int rows = (count + cols - 1) / cols;
    return {cols * cellSize_.x + (cols - 1) * spacing_.x,
            rows * cellSize_.y + (rows - 1) * spacing_.y};
}

Vec2 GridLayout::ContentSize(const std::vector<UiRect*>& children) const {
    return BlockSize(static_cast<int>(children.size()));
}

void GridLayout::Arrange(const std::vector<UiRect*>& children, Vec2 inner) {
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = Columns(n);
    Vec2 block = BlockSize(n);
    Vec2 f = AlignFactors(ChildAlignment());
    Padding p = GetPadding();
    Vec2 start{p.left + (inner.x - block.x) * f.x, p.top + (inner.y - block.y) * f.y};
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Vec2 inset{start.x + col * (cellSize_.x + spacing_.x),
                   start.y + row * (cellSize_.y + spacing_.y)};
        children[i]->PlaceFromTopLeft(inset, cellSize_);
    }
}

}  // namespace engine
