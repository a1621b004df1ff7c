/*
 * Scrolls a content rect inside a viewport by drag, wheel, spring and glide. UpdateBounds measures
 * both rects in the viewport's local space into view_ and contentBounds_, and the offset and
 * position maths reads those cached boxes, so they must be refreshed first. The pointer handlers
 * move the content at once through SetContentPosition and leave flags and velocity behind.
 * OnLateUpdate then applies the spring or glide, samples the drag's velocity and raises the change
 * event by comparing with the previous frame.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace engine {

void ScrollView::Describe(Fields<ScrollView>& f) {
    f.Field("content", &ScrollView::content_);
    f.Field("viewport", &ScrollView::viewport_);
    f.Field("horizontal", &ScrollView::horizontal_);
    f.Field("vertical", &ScrollView::vertical_);
    f.Field("movement", &ScrollView::movement_);
    f.Field("elasticity", &ScrollView::elasticity_);
    f.Field("inertia", &ScrollView::inertia_);
    f.Field("decelerationRate", &ScrollView::deceleration_);
    f.Field("scrollSensitivity", &ScrollView::sensitivity_);
}

namespace {

// How far content dragged `over` past an edge is shown past it: it follows
// less and less the farther it goes, never beyond the view's size.
float RubberDelta(float over, float viewSize) {
    // The sign of `over` is kept. With a view of 100, a pull of 100 gives k = 1 - 1 / 1.55, about
    // 0.355, so the content shows 35.5 past the edge.
    if (viewSize <= 0) return 0;
    float k = 1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1);
    return k * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from current to target taking about
// `smoothTime`; `velocity` carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
        out = target;
        velocity = 0;
    }
    return out;
}

// Returns a reference so that callers can write to the axis as well as read it; 0 is x and
// anything else is y.
float& Axis(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}

}  // namespace

// Gives the node a rect of its own, which Viewport falls back on when no viewport is set.
void ScrollView::OnAttached() {
    if (!GetNode()->GetComponent<UiRect>()) GetNode()->AddComponent<UiRect>();
}

UiRect* ScrollView::Viewport() const {
    if (UiRect* v = viewport_.Get()) return v;
    return GetNode()->GetComponent<UiRect>();
}

void ScrollView::UpdateBounds() {
    UiRect* vp = Viewport();
    UiRect* content = content_.Get();
    if (!vp) return;
    Rect vr = vp->GetRect();
    view_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    if (!content) {
        // With no content nothing is hidden, so the normalized position reads 0 on both axes.
        contentBounds_ = view_;
        return;
    }
    // Starts inside out, so the first corner sets both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    unplaced_ = false;
    for (const Vec3& corner : content->WorldCorners()) {
        Vec2 p;
        // A corner that cannot be projected counts as the origin, and the flag tells OnLateUpdate
        // not to act on the result.
        if (!WorldToLocalOnPlane(*vp->GetNode(), corner, p)) {
            p = {};
            unplaced_ = true;
        }
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, grown around
    // its pivot, so it rests where its pivot puts it.
    Vec2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = Axis(view_.max, a) - Axis(view_.min, a) - (Axis(b.max, a) - Axis(b.min, a));
        if (excess > 0) {
            // For a view of 0 to 100 and content of 20 to 80 with pivot 1, the excess of 40 all
            // goes below: the bounds become -20 to 80. CalculateOffset then asks for +20, which
            // brings the content's upper edge to the view's.
            Axis(b.min, a) -= excess * Axis(pivot, a);
            Axis(b.max, a) += excess * (1 - Axis(pivot, a));
        }
    }
    contentBounds_ = b;
}

// The result is the correction to add to a position already moved by `delta`. With a view of 0 to
// 100 and content of 0 to 300, a delta of 20 puts the content's low edge at 20, inside the view,
// and gives -20. UpdateBounds makes the content at least as large as the view, so only one edge of
// an axis can be inside and the else-if loses nothing.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 off;
    if (movement_ == Movement::Unrestricted) return off;
    Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        Vec2 vmin = view_.min, vmax = view_.max;
        if (Axis(min, a) > Axis(vmin, a))
            Axis(off, a) = Axis(vmin, a) - Axis(min, a);
        else if (Axis(max, a) < Axis(vmax, a))
            Axis(off, a) = Axis(vmax, a) - Axis(max, a);
    }
    return off;
}

void ScrollView::SetContentPosition(Vec2 p) {
    UiRect* content = content_.Get();
    if (!content) return;
    Vec2 cur = content->AnchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p == cur) return;
    content->SetAnchoredPosition(p);
    // Measures again so that later offsets in the same frame start from the new position.
    UpdateBounds();
}

// ---- normalized position ---------------------------------------------------------

Vec2 ScrollView::NormalizedPosition() {
    UpdateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(contentBounds_.max, a) - Axis(contentBounds_.min, a) -
                       (Axis(view_.max, a) - Axis(view_.min, a));
        // Content that fits leaves this axis at 0 and avoids dividing by nothing.
        if (hidden <= 0.001f) continue;
        // With a view of 0 to 100 and content of -50 to 250, 200 is hidden and 50 of it lies below
        // the view, so this reads 0.25.
        Axis(out, a) = (Axis(view_.min, a) - Axis(contentBounds_.min, a)) / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollView::SetNormalizedAxis(int axis, float v) {
    UiRect* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = Axis(contentBounds_.max, axis) - Axis(contentBounds_.min, axis) -
                   (Axis(view_.max, axis) - Axis(view_.min, axis));
    if (hidden <= 0.001f) return;
    // The inverse of NormalizedPosition: 0.25 with 200 hidden and a view starting at 0 wants the
    // content's low edge at -50.
    float wantMin = Axis(view_.min, axis) - v * hidden;
    float delta = wantMin - Axis(contentBounds_.min, axis);
    if (std::fabs(delta) < 1e-4f) return;
    Vec2 pos = content->AnchoredPosition();
    // The delta is in viewport units but is added to an anchored position, so the content's parent
    // must share the viewport's scale and rotation.
    Axis(pos, axis) += delta;
    SetContentPosition(pos);
    // Stops both axes, or a glide still running would carry the content off the position just set.
    velocity_ = {};
}

// ---- pointer ---------------------------------------------------------------------

bool ScrollView::PointerInView(const PointerData& data, Vec2& local) const {
    UiRect* vp = Viewport();
    if (!vp) return false;
    // The conversion needs the camera of the canvas the view sits in; with no canvas, null is
    // passed.
    Canvas* c = Canvas::NearestOf(GetNode());
    return ScreenPointToLocalInRect(*vp, data.position, c ? c->EventCamera() : nullptr, local);
}

void ScrollView::OnDragPrepare(PointerData& data) {
    (void)data;
    velocity_ = {};
}

void ScrollView::OnDragBegin(PointerData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    Vec2 local;
    // Without a start point dragging_ stays false, and OnDrag ignores the rest of the gesture.
    if (!PointerInView(data, local)) return;
    UpdateBounds();
    pointerStart_ = local;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    Vec2 local;
    if (!PointerInView(data, local)) return;
    UpdateBounds();
    // Worked out from where the drag began, not from the last position, so limits applied on the
    // way do not add up and the content meets the pointer again when it returns.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // This puts the content exactly on the edge; Elastic then lets part of the excess back.
    // Dragged 100 too far in a view of 100, the offset is -100 and subtracting RubberDelta's -35.5
    // leaves it 35.5 past the edge.
    position += offset;
    if (movement_ == Movement::Elastic) {
        Vec2 viewSize = view_.Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentPosition(position);
}

void ScrollView::OnDragEnd(PointerData& data) {
    (void)data;
    // velocity_ is kept, so the next OnLateUpdate glides on with it.
    dragging_ = false;
}

void ScrollView::OnScroll(PointerData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vec2 wheel = data.scrollDelta;
    // A one-axis view takes the stronger wheel axis.
    if (vertical_ && !horizontal_) {
        if (std::fabs(wheel.x) > std::fabs(wheel.y)) wheel.y = wheel.x;
        wheel.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(wheel.y) > std::fabs(wheel.x)) wheel.x = wheel.y;
        wheel.y = 0;
    }
    // Wheel up or right reveals what lies above or to the right.
    Vec2 position = content_->AnchoredPosition() - wheel * sensitivity_;
    // Only Clamped is limited here. Elastic content may pass the edge and is pulled back in
    // OnLateUpdate.
    if (movement_ == Movement::Clamped)
        position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentPosition(position);
    // Makes the spring three times slower in the coming OnLateUpdate, which clears the flag again.
    scrolling_ = true;
}

// ---- frame -----------------------------------------------------------------------

void ScrollView::OnEnable() {
    // The first frame after enabling only records the state and raises no change event.
    hasPrev_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::OnLateUpdate() {
    UiRect* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::UnscaledDeltaTime();
    // Unplaced bounds would hold the content out of the view whatever its
    // position, and the elastic pull would move it away for ever.
    if (unplaced_) velocity_ = {};
    // A zero delta asks how far the content is out of the view where it stands now.
    Vec2 offset = unplaced_ ? Vec2{} : CalculateOffset({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{})) && dt > 0) {
        Vec2 position = content->AnchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            if (movement_ == Movement::Elastic && Axis(offset, a) != 0) {
                float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                float& p = Axis(position, a);
                // The target is the edge itself, current position plus offset. The spring takes
                // over the glide's velocity, so the content runs past the edge and returns
                // smoothly.
                p = SmoothDamp(p, p + Axis(offset, a), v, smooth, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
                // velocity of 1000 is 135 after one second, however many frames that took.
                v *= std::pow(deceleration_, dt);
                // Decay alone would never reach zero; below one unit per second the glide ends.
                if (std::fabs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movement_ == Movement::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the previous frame's position here, so this must come before
        // it is updated below.
        Vec2 now = (content->AnchoredPosition() - prevPosition_) / dt;
        // Smooths jerky pointer movement. A dt of 0.02 takes a fifth of the new speed, so 0 moves
        // to 100 when the drag runs at 500; frames of 0.1 seconds or more take it whole.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
    }
    Vec2 pos = content->AnchoredPosition();
    bool changed = !hasPrev_ || !(pos == prevPosition_) || !(view_ == prevView_) ||
                   !(contentBounds_ == prevContent_);
    // `pos` was read before the handlers run, so content they move counts as changed again in the
    // next frame.
    if (changed && hasPrev_) changed_.Invoke(NormalizedPosition());
    hasPrev_ = true;
    prevPosition_ = pos;
    prevView_ = view_;
    prevContent_ = contentBounds_;
    scrolling_ = false;
}

}  // namespace engine
