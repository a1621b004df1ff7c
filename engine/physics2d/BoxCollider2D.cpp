/*
 * Turns the offset rectangle into four world corners, a polygon instead of a Rect, so that
 * rotation and mirroring are kept.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& f) {
    f.Base<Collider2D>();
    f.Field("size", &BoxCollider2D::size);
}

Shape2D BoxCollider2D::WorldShape() const {
    Shape2D s;
    Rect local{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
    s.points = TransformRect(GetNode()->LocalToWorld(), local);
    return s;
}

}  // namespace engine
