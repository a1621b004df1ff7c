#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "level/LevelSteps.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

// Steps the Taiwan tasks and panels share.
namespace twsteps {

// The souvenir of `slot` was taken before this visit (the saved flags, read
// as the level loads).
bool SouvenirTaken(int slot);
using levelsteps::OpenPanel;
// Tweens the alpha of an image or a sprite; an empty tween without one.
engine::Tween FadeImage(engine::Image* image, float to, float seconds);
engine::Tween FadeSprite(engine::SpriteRenderer* sprite, float to, float seconds);

}  // namespace twsteps
