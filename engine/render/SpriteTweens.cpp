/*
 * Fades a sprite renderer by tweening its colour's alpha alone, read and written through two small
 * accessors on the renderer itself.
 */
#include "engine/render/SpriteTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

Tween FadeSprite(SpriteRenderer* sprite, float to, float duration) {
    if (!sprite) return {};
    return To(
        sprite, [](const SpriteRenderer& s) { return s.color.a; },
        [](SpriteRenderer& s, float a) { s.color.a = a; }, to, duration);
}

}  // namespace engine::tween
