#pragma once

#include <array>

#include "engine/content/FieldKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {

class Canvas;

// The rectangle of a UI node, placed against its parent's rectangle. It
// drives the x and y of the node's local position: the anchors pick two
// points of the parent's rect (as fractions), the pivot is the point of this
// rect that the anchored position offsets from the anchors' reference point,
// and the size is the anchors' span plus the size delta. Rotation, scale and
// local z stay the node's own.
//
// The node's local position stays the truth: moving the node directly (or
// re-parenting it keeping its world position) moves the anchored position
// with it, and re-parenting it keeping its local placement keeps the anchored
// values and re-places it in the new parent. When a rect changes size the
// rects below it are re-placed at once.
//
// A node without a parent rect is placed against an empty rect at its
// parent's origin. The rect of a screen canvas is set by its canvas.
class UiRect final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The anchored position is against the parent's rect, so a file sets
    // the rect's place with it rather than with the node's position.
    static void Describe(Fields<UiRect>& f);
    void OnBeforeSerialize() const { Sync(); }
    // Places the node by the values read, as the setters would.
    void OnAfterDeserialize();

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v);  // keeps the anchored position, so the rect moves

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    Vec3 AnchoredPosition3D() const;  // z is the node's local z
    void SetAnchoredPosition3D(Vec3 v);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 v);
    // Edges of the rect against the anchor points: offsetMin for the
    // bottom-left corner, offsetMax for the top-right one. Setting one keeps
    // the other corner in place.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rect in its own local space: its bottom-left corner at -pivot * size.
    Rect GetRect() const;
    Vec2 Size() const;
    // Sets the size along one axis, keeping the anchors and the pivot's place.
    void SetSize(Axis axis, float size);
    void SetSize(Vec2 size);
    // Anchors both axes to the parent's top-left corner and places the rect
    // `inset` from the left and top edges with the given size (layouts).
    void PlaceFromTopLeft(Vec2 inset, Vec2 size);

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> LocalCorners() const;
    std::array<Vec3, 4> WorldCorners() const;

    // The parent's rect, or none.
    UiRect* ParentRect() const;
    // Brings this rect and its canvas up to date with changes made elsewhere
    // (a moved camera, a re-parented node, a node moved directly).
    void Refresh() const;

private:
    friend class Canvas;
    void OnAttached() override;
    // Re-derives the anchored position from an outside change of the node
    // and writes the node's local x and y.
    void Sync() const;
    // After a change of this rect's size or shape: re-places the rects below.
    void Changed();
    void SyncBelow() const;
    Vec2 Reference(const Rect& parent) const;
    Rect ParentRectNow() const;
    bool DrivenByCanvas() const;

    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPos_;
    mutable Vec2 sizeDelta_{100, 100};
    // What the last sync saw and wrote, to tell outside changes from ours.
    mutable Vec2 written_;
    mutable Rect lastParentRect_;
    mutable Handle<Node> lastParent_;
    Handle<Canvas> driver_;  // a canvas on this node
};

}  // namespace engine
