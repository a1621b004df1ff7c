/*
 * Sets each listed rect to the hall canvas width once at start, the same width the strip's page
 * positions are computed from, and skips unset entries.
 */
#include "hall/room/HallRoomPageSizerRegulator.h"

#include "engine/content/ComponentTypes.h"
#include "hall/room/HallCanvasSize.h"

void HallRoomPageSizerRegulator::Describe(engine::Fields<HallRoomPageSizerRegulator>& f) {
    f.Field("_RectTransforms", &HallRoomPageSizerRegulator::_RectTransforms);
}

void HallRoomPageSizerRegulator::OnStart() {
    const float width = HallCanvasSize::GetCavasSize().x;
    for (auto& rect : _RectTransforms)
        if (rect) rect->SetSize(engine::UiRect::Axis::Horizontal, width);
}

QV_COMPONENT(HallRoomPageSizerRegulator);
