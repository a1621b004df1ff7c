/*
 * Carries the points to world space in their order, adding the offset first so it turns and scales
 * with them.
 */
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& f) {
    f.Base<Collider2D>();
    f.Field("points", &PolygonCollider2D::points);
}

Shape2D PolygonCollider2D::WorldShape() const {
    const Mat4& m = GetNode()->LocalToWorld();
    Shape2D s;
    s.points.reserve(points.size());
    for (Vec2 p : points) s.points.push_back(TransformXY(m, p + offset));
    return s;
}

}  // namespace engine
