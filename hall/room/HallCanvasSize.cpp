/*
 * Keeps its node's rectangle in one static handle, so the component created last decides which
 * size is returned.
 */
#include "hall/room/HallCanvasSize.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void HallCanvasSize::OnCreate() {
    _CanvasRectTransform = GetNode()->GetComponent<engine::UiRect>();
}

engine::Vec2 HallCanvasSize::GetCavasSize() {
    engine::UiRect* rect = _CanvasRectTransform.Get();
    return rect ? rect->Size() : engine::Vec2{};
}

QV_COMPONENT(HallCanvasSize);
