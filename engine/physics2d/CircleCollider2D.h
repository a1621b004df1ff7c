#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`. It stays round under any scale: the
// radius grows with the larger of the node's two scaled axes.
class CircleCollider2D : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& f);

    float radius = 0.5f;

    Shape2D WorldShape() const override;
};

}  // namespace engine
