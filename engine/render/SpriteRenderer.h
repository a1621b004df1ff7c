#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// How a renderer reacts to sprite masks.
enum class MaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

// Draws a sprite on its node's XY plane, centred on the sprite's pivot.
// Draw order: sorting layer rank, then sorting order, higher on top.
class SpriteRenderer : public Behaviour {
public:
    static void Describe(Fields<SpriteRenderer>& f);

    SpritePtr sprite;
    Color color;  // tint; alpha is the opacity
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    int SortingLayerRank() const;

    // Local drawn size before the node's scale: the sprite's size unless one
    // was set (zero without a sprite).
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // Local area around the pivot, mirrored by the flips.
    Rect LocalBounds() const;
    // Size() times the magnitude of the node's world scale.
    Vec2 DrawnSize() const;
    // The drawn quad's corners in world XY, and their axis-aligned bounds.
    std::vector<Vec2> WorldCorners() const;
    Rect WorldBounds() const;

    // Whether this renderer draws at a world point: active and enabled, with
    // a sprite, the point on its quad and let through by the masks its
    // interaction names. The colour's alpha is not considered.
    bool IsVisibleAt(Vec2 world) const;

private:
    Vec2 customSize_;
    bool hasCustomSize_ = false;
};

}  // namespace engine
