#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays out the active children in cells of one size, row by row from the
// top-left; the child alignment places the block of cells in the rect.
class GridLayout final : public LayoutGroup {
public:
    enum class Constraint {
        Flexible,      // as many columns as fit the width
        FixedColumns,  // constraint count columns
        FixedRows      // constraint count rows
    };

    static void Describe(Fields<GridLayout>& f);

    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 s) { cellSize_ = s; }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 s) { spacing_ = s; }
    Constraint GetConstraint() const { return constraint_; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint c, int count = 2) {
        constraint_ = c;
        constraintCount_ = count;
    }
    // Columns for a number of children at the current width.
    int Columns(int childCount) const;

protected:
    void Arrange(const std::vector<UiRect*>& children, Vec2 inner) override;
    Vec2 ContentSize(const std::vector<UiRect*>& children) const override;

private:
    Vec2 BlockSize(int count) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
