/*
 * Answers whether a world point lies under a sprite mask, by moving the sprite's shape into world
 * space and testing the point against that polygon.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Geometry2D.h"

namespace engine {

void SpriteMask::Describe(Fields<SpriteMask>& f) {
    f.Field("sprite", &SpriteMask::sprite);
}

bool SpriteMask::Covers(Vec2 world) const {
    if (!IsActiveAndEnabled() || !sprite) return false;
    const Mat4& m = GetNode()->LocalToWorld();
    // The node's full matrix is applied to each corner, so a rotated or scaled mask is tested by
    // its true shape.
    if (sprite->Outline().empty()) return PointInPolygon(world, TransformRect(m, sprite->Bounds()));
    std::vector<Vec2> outline;
    outline.reserve(sprite->Outline().size());
    for (Vec2 p : sprite->Outline()) outline.push_back(TransformXY(m, p));
    return PointInPolygon(world, outline);
}

bool SpriteMask::AnyCovers(Vec2 world) {
    for (SpriteMask* m : FindObjectsOfType<SpriteMask>())
        if (m->Covers(world)) return true;
    return false;
}

}  // namespace engine
