#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "foundation/scroll/IScrollViewItemDataBase.h"

// Base of every cell of a recycling list (ScrollViewResue). A cell is one
// rect of the list's fixed item size; the list binds it to a data position
// and places it by its edges.
//
// The edges are in the coordinates of the cell's anchor point in the
// content: anchored position plus the rect's own local corner. Setting an
// edge moves the cell along that axis only and puts the other coordinate of
// the anchored position at 0.
class ScrollViewItemBase : public engine::Behaviour {
public:
    // Shows `data`.
    virtual void UpdateSetDataToItem(const std::shared_ptr<IScrollViewItemDataBase>& data) = 0;
    void OnCreate() override;
    // Runs once, when the list builds the cell.
    virtual void Init() {}

    float Left();
    float Top();
    float Right();
    float Bottom();
    void SetLeft(float value);
    void SetTop(float value);
    void SetRight(float value);
    void SetBottom(float value);

    engine::Handle<engine::UiRect> rectTransform;
    // The data position this cell shows; -1 before its first binding.
    int DataIndex = -1;
    // The rect's local corners: bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vec3, 4> corners{};

private:
    // The cell's rect; one is added when the template had none.
    engine::UiRect* Rect();
    const std::array<engine::Vec3, 4>& Corners();
};
