#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {

// Where on the screen a tap on this object lands: the centre of its UI rect
// (through its canvas's camera), else of its collider or sprite (through the
// main camera). Empty when the object shows nothing tappable.
std::optional<Vec2> LocateOnScreen(const Node* node);

}  // namespace engine
