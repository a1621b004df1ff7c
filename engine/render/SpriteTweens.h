#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace engine::tween {

// A sprite renderer's alpha, its tint kept; bound to the renderer. Without
// one, an empty tween.
Tween FadeSprite(SpriteRenderer* sprite, float to, float duration);

}  // namespace engine::tween
