/*
 * Works out where a sprite's quad lies and whether it shows at a point. Size and pivot give
 * LocalBounds, the node's matrix turns that into WorldCorners, and both WorldBounds and
 * IsVisibleAt build on those corners.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/physics2d/Geometry2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f.Field("sprite", &SpriteRenderer::sprite);
    f.Field("color", &SpriteRenderer::color);
    f.Field("flipX", &SpriteRenderer::flipX);
    f.Field("flipY", &SpriteRenderer::flipY);
    f.Field("sortingLayerName", &SpriteRenderer::sortingLayerName);
    f.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    f.Field("maskInteraction", &SpriteRenderer::maskInteraction);
}

int SpriteRenderer::SortingLayerRank() const {
    return SortingLayers::Get().Rank(sortingLayerName);
}

Vec2 SpriteRenderer::Size() const {
    if (hasCustomSize_) return customSize_;
    return sprite ? sprite->Size() : Vec2{};
}

// The flag, not the value, marks a custom size, so a size of zero also overrides the sprite's own.
void SpriteRenderer::SetSize(Vec2 size) {
    customSize_ = size;
    hasCustomSize_ = true;
}

Rect SpriteRenderer::LocalBounds() const {
    Vec2 s = Size();
    Vec2 pivot = sprite ? sprite->Pivot() : Vec2{0.5f, 0.5f};
    // A flip mirrors the quad about the pivot.
    float px = flipX ? 1 - pivot.x : pivot.x;
    float py = flipY ? 1 - pivot.y : pivot.y;
    // Size 2 by 1 with pivot x 0.25 spans x from -0.5 to 1.5; with flipX, px is 0.75 and it spans
    // -1.5 to 0.5.
    return {-px * s.x, -py * s.y, s.x, s.y};
}

Vec2 SpriteRenderer::DrawnSize() const {
    Vec2 s = Size();
    Vec3 scale = GetNode()->LossyScale();
    // A negative scale mirrors the quad but must not give a negative size.
    return {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
}

std::vector<Vec2> SpriteRenderer::WorldCorners() const {
    return TransformRect(GetNode()->LocalToWorld(), LocalBounds());
}

Rect SpriteRenderer::WorldBounds() const {
    Shape2D quad;
    quad.points = WorldCorners();
    return ShapeBounds(quad);
}

bool SpriteRenderer::IsVisibleAt(Vec2 world) const {
    if (!IsActiveAndEnabled() || !sprite) return false;
    // Tests the real corners, since the bounds of a rotated quad also hold points outside it.
    if (!PointInPolygon(world, WorldCorners())) return false;
    switch (maskInteraction) {
        case MaskInteraction::VisibleInsideMask:
            return SpriteMask::AnyCovers(world);
        case MaskInteraction::VisibleOutsideMask:
            return !SpriteMask::AnyCovers(world);
        case MaskInteraction::None:
            break;
    }
    return true;
}

}  // namespace engine
