#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// One light line of the mirrors: a sprite drawn by width, collapsed to 0
// and grown back to its full width (targetValue) in 0.16 s.
class AT_7_Line_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_7_Line_HHL>& f);

    static constexpr float kGrowSeconds = 0.16f;

    void HideLines();
    void ShowLine(std::function<void()> callback);
    bool IsShown() const;

    engine::Handle<engine::SpriteRenderer> sp;
    float targetValue = 1;

private:
    engine::Tween grow_;
};
