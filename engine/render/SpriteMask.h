#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// Cuts renderers along its sprite's area (the outline when the sprite has
// one, else its rect, on the node's XY plane): renderers set to be visible
// inside a mask draw only where some mask covers them, those set to be
// visible outside only where none does. The mask itself is not drawn.
class SpriteMask : public Behaviour {
public:
    static void Describe(Fields<SpriteMask>& f);

    SpritePtr sprite;

    // Active, enabled, with a sprite whose area holds the world point.
    bool Covers(Vec2 world) const;
    // Any mask of the loaded scenes covers the point.
    static bool AnyCovers(Vec2 world);
};

}  // namespace engine
