#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/ui/Image.h"

// A UI image that takes taps only inside the polygon collider on its object,
// so taps on the transparent corners of an irregular picture fall through.
class IrregularShapeImage : public engine::Image {
public:
    static void Describe(engine::Fields<IrregularShapeImage>& f);

    // Found on first use, searched again only while missing.
    engine::PolygonCollider2D* Polygon() const;

    bool IsRaycastLocationValid(engine::Vec2 screenPoint,
                                const engine::Camera* eventCamera) const override;

private:
    mutable engine::Handle<engine::PolygonCollider2D> polygon;
    mutable bool reportedNoPolygon_ = false;
};
