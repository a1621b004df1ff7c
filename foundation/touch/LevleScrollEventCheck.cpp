/*
 * Decides at the start of each drag whether the list or its ancestors get it, and keeps that
 * choice in routeToParent until the drag ends.
 */
#include "foundation/touch/LevleScrollEventCheck.h"

#include <cmath>

#include "engine/content/ComponentTypes.h"
#include "engine/ui/PointerHandlers.h"

void LevleScrollEventCheck::Describe(engine::Fields<LevleScrollEventCheck>& f) {
    f.template Base<engine::ScrollView>();
}

// The direction is not judged yet, so both the ancestors and the list prepare.
void LevleScrollEventCheck::OnDragPrepare(engine::PointerData& data) {
    DoForParents<engine::DragPrepareHandler>(
        [&data](engine::DragPrepareHandler& h) { h.OnDragPrepare(data); });
    engine::ScrollView::OnDragPrepare(data);
}

void LevleScrollEventCheck::OnDragBegin(engine::PointerData& data) {
    // On a vertical list a first delta of (8, 3) goes to the ancestors, while (3, 8) scrolls the
    // list.
    float dx = std::fabs(data.delta.x), dy = std::fabs(data.delta.y);
    // Equal magnitudes stay with the list.
    if ((!Horizontal() && dx > dy) || (!Vertical() && dx < dy)) {
        routeToParent = true;
        DoForParents<engine::DragBeginHandler>(
            [&data](engine::DragBeginHandler& h) { h.OnDragBegin(data); });
        return;
    }
    routeToParent = false;
    engine::ScrollView::OnDragBegin(data);
}

void LevleScrollEventCheck::OnDrag(engine::PointerData& data) {
    if (routeToParent)
        DoForParents<engine::DragHandler>([&data](engine::DragHandler& h) { h.OnDrag(data); });
    else
        engine::ScrollView::OnDrag(data);
}

void LevleScrollEventCheck::OnDragEnd(engine::PointerData& data) {
    if (routeToParent)
        DoForParents<engine::DragEndHandler>(
            [&data](engine::DragEndHandler& h) { h.OnDragEnd(data); });
    else
        engine::ScrollView::OnDragEnd(data);
    // Cleared only after the end is delivered, because the flag picks who receives it.
    routeToParent = false;
}

QV_COMPONENT(LevleScrollEventCheck);
