/*
 * Reads and sets a cell's edges by adding the rect's local corners to its anchored position. All
 * the accessors go through Rect, which finds or adds the rect on first use, so they work before
 * OnCreate has run.
 */
#include "foundation/scroll/ScrollViewItemBase.h"

#include "engine/core/Node.h"

using engine::UiRect;
using engine::Vec2;

void ScrollViewItemBase::OnCreate() {
    rectTransform = GetNode()->GetComponent<UiRect>();
}

UiRect* ScrollViewItemBase::Rect() {
    UiRect* r = rectTransform.Get();
    if (!r) {
        // Init may run before the creation hook (a cell built inactive).
        r = GetNode()->GetComponent<UiRect>();
        if (!r) r = GetNode()->AddComponent<UiRect>();
        rectTransform = r;
    }
    return r;
}

const std::array<engine::Vec3, 4>& ScrollViewItemBase::Corners() {
    // Fetched anew on each call, so the edges follow a rect that was resized meanwhile.
    corners = Rect()->LocalCorners();
    return corners;
}

float ScrollViewItemBase::Left() {
    return Rect()->AnchoredPosition().x + Corners()[0].x;
}
float ScrollViewItemBase::Top() {
    return Rect()->AnchoredPosition().y + Corners()[1].y;
}
float ScrollViewItemBase::Right() {
    return Rect()->AnchoredPosition().x + Corners()[2].x;
}
float ScrollViewItemBase::Bottom() {
    return Rect()->AnchoredPosition().y + Corners()[3].y;
}

void ScrollViewItemBase::SetLeft(float value) {
    // The inverse of Left: with a left corner at x = -50, SetLeft(20) puts the anchored x at 70,
    // and Left then returns 70 - 50 = 20.
    Rect()->SetAnchoredPosition(Vec2{value - Corners()[0].x, 0});
}
void ScrollViewItemBase::SetTop(float value) {
    Rect()->SetAnchoredPosition(Vec2{0, value - Corners()[1].y});
}
void ScrollViewItemBase::SetRight(float value) {
    Rect()->SetAnchoredPosition(Vec2{value - Corners()[2].x, 0});
}
void ScrollViewItemBase::SetBottom(float value) {
    Rect()->SetAnchoredPosition(Vec2{0, value - Corners()[3].y});
}
