/*
 * Narrows a UI image's hit test to a polygon: the screen point is projected onto the image's
 * rectangle in world space, then tested against the collider found by Polygon.
 */
#include "foundation/IrregularShapeImage.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

void IrregularShapeImage::Describe(engine::Fields<IrregularShapeImage>& f) {
    f.Base<engine::Image>();
}

engine::PolygonCollider2D* IrregularShapeImage::Polygon() const {
    // The handle is mutable so that this const lookup can cache its result.
    if (!polygon) polygon = GetComponent<engine::PolygonCollider2D>();
    return polygon.Get();
}

bool IrregularShapeImage::IsRaycastLocationValid(engine::Vec2 screenPoint,
                                                 const engine::Camera* eventCamera) const {
    engine::PolygonCollider2D* shape = Polygon();
    if (!shape) {
        // Without an outline the picture answers like a plain image.
        if (!reportedNoPolygon_) {
            // Set once per component, so repeated hit tests do not flood the log.
            reportedNoPolygon_ = true;
            engine::Log::Warning("IrregularShapeImage: \"" + Name() +
                                 "\" has no PolygonCollider2D");
        }
        return true;
    }
    engine::UiRect* rect = GetUiRect();
    engine::Vec3 world;
    if (!rect || !engine::ScreenPointToWorldInRect(*rect, screenPoint, eventCamera, world))
        return false;
    // The polygon is flat, so the world z is dropped.
    return shape->ContainsPoint({world.x, world.y});
}

QV_COMPONENT(IrregularShapeImage);
