#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

// A ball on offer in the eight-balls panel: pressed once, it stops taking
// presses and fades out.
class Game2_Ball_WYJMX_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_Ball_WYJMX_GD>& f);

    static constexpr float kFadeSeconds = 0.25f;

    // Shown; a press fades it, then runs action.
    void SetOnClick(std::function<void()> action);
    // No sprite: the ball hides.
    void SetImage(const engine::SpritePtr& sprite);
    void ClickBall();

    engine::Handle<engine::Button> btn_Ball;

private:
    engine::Tween fade_;
};
