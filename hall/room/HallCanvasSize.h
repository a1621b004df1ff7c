#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

// The hall canvas registers its rectangle so that the pages and the hall's
// lists size themselves to it without a reference of their own.
class HallCanvasSize : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallCanvasSize>&) {}

    void OnCreate() override;

    // The registered canvas's size; (0, 0) while none is registered.
    static engine::Vec2 GetCavasSize();

    static inline engine::Handle<engine::UiRect> _CanvasRectTransform;
};
