#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics2d/Geometry2D.h"

namespace engine {

// Base of the 2D colliders: an area on the node's XY plane, placed by the
// node's world transform (position, rotation, scale, mirroring). Picking and
// trigger contacts consider a collider while it is enabled on an active node.
class Collider2D : public Behaviour {
public:
    static void Describe(Fields<Collider2D>& f);

    Vec2 offset;  // local, before the node's scale
    bool isTrigger = false;

    // The area in world XY.
    virtual Shape2D WorldShape() const = 0;
    // Shape test only; whether the collider is enabled is for the caller.
    bool ContainsPoint(Vec2 world) const { return ShapeContains(WorldShape(), world); }
    bool Overlaps(const Collider2D& other) const {
        return ShapesOverlap(WorldShape(), other.WorldShape());
    }
    Rect WorldBounds() const { return ShapeBounds(WorldShape()); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
