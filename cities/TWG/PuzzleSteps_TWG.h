#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class AT_TaskItem;
class PassCollectBox;

// Small steps Tengwang pavilion's puzzles share.
namespace twgpuzzle {

void PlayItemClick();
PassCollectBox* Bar();
// The item's tap box, when it has one.
void SetBox(AT_TaskItem* item, bool on);
// The renderer's opacity to `alpha` over `seconds`, bound to the renderer.
engine::Tween FadeSprite(engine::SpriteRenderer* sr, float alpha, float seconds);
void SetAlpha(engine::SpriteRenderer* sr, float alpha);
// The shared failure pop-up with a literal reason, then `then`; without the
// pop-up `then` runs at once, so the task still ends.
void ShowFail(const std::string& reason, int souID, std::function<void()> then);

}  // namespace twgpuzzle
