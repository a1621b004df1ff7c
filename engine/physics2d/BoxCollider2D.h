#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`.
class BoxCollider2D : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& f);

    Vec2 size{1, 1};

    Shape2D WorldShape() const override;
};

}  // namespace engine
