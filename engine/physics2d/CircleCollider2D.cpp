#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::Describe(Fields<CircleCollider2D>& f) {
    f.Base<Collider2D>();
    f.Field("radius", &CircleCollider2D::radius);
}

Shape2D CircleCollider2D::WorldShape() const {
    const Mat4& m = GetNode()->LocalToWorld();
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = TransformXY(m, offset);
    // Lengths of the node's x and y axes as they fall on the world XY plane.
    float ax = Vec2(m.m[0], m.m[1]).Length(), ay = Vec2(m.m[4], m.m[5]).Length();
    s.radius = radius * std::max(ax, ay);
    return s;
}

}  // namespace engine
