#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/LevelSteps.h"

namespace engine {
class Image;
class Button;
}  // namespace engine

class LevelSceneMananger_QH;

// Steps Qinghai's tasks and panels share.
namespace qhsteps {

using levelsteps::OpenPanel;
using levelsteps::SouvenirTaken;
// The level as Qinghai's, the keeper of the counters; null (logged) otherwise.
LevelSceneMananger_QH* Counters();
// Whether the image of each button takes taps.
void SetTakesTaps(const std::vector<engine::Handle<engine::Button>>& buttons, bool on);
void SetTakesTaps(engine::Image* image, bool on);
// The image shows sprites[i] at its native size (nothing for an index out of range).
void ShowSprite(engine::Image* img, const std::vector<engine::SpritePtr>& sprites, int i);

}  // namespace qhsteps
