#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A polygon through `points` (local, shifted by `offset`), convex or not.
// Fewer than three points cover nothing.
class PolygonCollider2D : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& f);

    std::vector<Vec2> points;

    Shape2D WorldShape() const override;
};

}  // namespace engine
