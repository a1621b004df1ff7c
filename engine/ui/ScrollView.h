#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A content rect moved inside a viewport rect by dragging (and the mouse
// wheel), per axis. Past the edges the content is held (Clamped), pulled
// back by a spring (Elastic) or free (Unrestricted); let go, it glides on
// with its velocity, slowing by the deceleration rate per second.
// ValueChanged is raised after the frame's updates in every frame in which
// the content moved or either rect changed, with the normalized position.
//
// The content is expected to be a child of the viewport (or of a node with
// the viewport's scale and rotation). The drag handlers are virtual so that
// a subclass can route drags elsewhere; it calls these to scroll itself.
class ScrollView : public Behaviour,
                   public DragPrepareHandler,
                   public DragBeginHandler,
                   public DragHandler,
                   public DragEndHandler,
                   public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    static void Describe(Fields<ScrollView>& f);

    UiRect* Content() const { return content_.Get(); }
    void SetContent(UiRect* r) { content_ = r; }
    // The visible area; its own rect when none is set.
    UiRect* Viewport() const;
    void SetViewport(UiRect* r) { viewport_ = r; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    Movement GetMovement() const { return movement_; }
    void SetMovement(Movement m) { movement_ = m; }
    // Seconds the spring takes, roughly, to pull the content back.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float s) { elasticity_ = s; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the velocity left after one second.
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = r; }
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 0 to 1 per axis: x 0 shows the content's left edge, 1 its right edge;
    // y 0 its bottom, 1 its top. An axis whose content fits the view reads 0
    // and does not move; nor does an axis that is switched off.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalized() { return NormalizedPosition().x; }
    float VerticalNormalized() { return NormalizedPosition().y; }
    void SetHorizontalNormalized(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalized(float v) { SetNormalizedAxis(1, v); }

    UiEvent<Vec2>& ValueChanged() { return changed_; }

    void OnDragPrepare(PointerData& data) override;
    void OnDragBegin(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnDragEnd(PointerData& data) override;
    void OnScroll(PointerData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

protected:
    // Moves the content along the enabled axes only.
    void SetContentPosition(Vec2 anchored);

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void OnAttached() override;
    void UpdateBounds();
    // What moving the content by `delta` would leave it out of the view by,
    // per enabled axis (0 for Unrestricted).
    Vec2 CalculateOffset(Vec2 delta) const;
    bool PointerInView(const PointerData& data, Vec2& local) const;
    void SetNormalizedAxis(int axis, float v);

    Handle<UiRect> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    Movement movement_ = Movement::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;

    Vec2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 pointerStart_, contentStart_;
    Bounds view_, contentBounds_;
    bool hasPrev_ = false;
    // The content's corners could not be placed in the view (a view scaled
    // to nothing, as a closed window's is): its bounds say nothing then.
    bool unplaced_ = false;
    Vec2 prevPosition_;
    Bounds prevView_, prevContent_;
    UiEvent<Vec2> changed_;
};

}  // namespace engine
