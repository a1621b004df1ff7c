#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

// Small steps Jilin's panels and tasks share.
namespace jlsteps {

using Images = std::vector<engine::Handle<engine::Image>>;

// The images' hit test on or off: the panels' buttons are images.
void SetHitTest(const Images& images, bool on);
// A button's press: down to 0.7 in 0.2 s, back to 1 in 0.1 s.
void PressAnimation(engine::Image* button);
// A choice bubble grown to `scale` (1 open, 0 shut) in 0.3 s while its local
// y goes to 0.
void ScaleBubble(engine::Node* bubble, float scale);

}  // namespace jlsteps
