#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class Node;

// Clips what lies below its node to the node's rect: parts outside it are
// neither hit nor (in a window) drawn. A scroll view's viewport carries one,
// so cells scrolled out of view cannot be tapped.
class RectClip : public Behaviour {
public:
    static void Describe(Fields<RectClip>&) {}

    // Whether every enabled clip above `node` (its own included) lets the
    // screen point through, seen by `camera` (none: screen space).
    static bool Allows(const Node* node, Vec2 screen, const Camera* camera);
};

}  // namespace engine
