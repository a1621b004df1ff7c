/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle rect. Code
 * and pointer input meet in Set, which fits the value, stores it, updates the visuals and then
 * raises the event. Pointer input first becomes a share of the rect's length along the slider's
 * direction.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Slider::Describe(Fields<Slider>& f) {
    f.Base<Control>();
    f.Field("minValue", &Slider::min_);
    f.Field("maxValue", &Slider::max_);
    f.Field("wholeNumbers", &Slider::whole_);
    f.Field("value", &Slider::value_);
    f.Field("direction", &Slider::direction_);
    f.Field("fillRect", &Slider::fill_);
    f.Field("handleRect", &Slider::handle_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max < min ? min : max;
    Set(value_, true);
    // Needed even when the value stays: going from 0..1 to 0..2 with value 1 moves the fill from
    // full to half.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::OnAfterDeserialize() {
    if (max_ < min_) max_ = min_;
    // Stored directly, so loading raises no event.
    value_ = Fit(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::Fit(float v) const {
    // A NaN would pass through the clamp, so it becomes the minimum. The clamp itself needs min_
    // <= max_, which SetRange and OnAfterDeserialize keep.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = Fit(v);
    // Ends the loop when a change handler sets the same value again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) changed_.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // An empty range reads 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Lerp(min_, max_, Clamp01(t)));
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(UiRect* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(UiRect* r) {
    handle_ = r;
    UpdateVisuals();
}

// The cross axis keeps anchors 0 to 1. At a value of 0.25, a reversed slider's fill spans 0.75 to
// 1 and its handle sits at 0.75; otherwise the fill spans 0 to 0.25.
void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (UiRect* f = fill_.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        if (reversed)
            set(min, 1 - t);
        else
            set(max, t);
        f->SetAnchors(min, max);
    }
    if (UiRect* h = handle_.Get()) {
        Vec2 min{0, 0}, max{1, 1};
        float at = reversed ? 1 - t : t;
        set(min, at);
        set(max, at);
        h->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerData& data) {
    if (!IsInteractable()) return;
    UiRect* r = GetUiRect();
    Canvas* c = Canvas::NearestOf(GetNode());
    Vec2 local;
    if (!r || !ScreenPointToLocalInRect(*r, data.position, c ? c->EventCamera() : nullptr, local))
        return;
    Rect box = r->GetRect();
    bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    float span = horizontal ? box.width : box.height;
    if (span <= 0) return;
    // box.x may be negative, as the rect is in local space: local.x -20 in a box from -50 with
    // width 200 gives 0.15, or 0.85 when reversed. Values outside 0 to 1 are clamped in
    // SetNormalizedValue.
    float t = horizontal ? (local.x - box.x) / span : (local.y - box.y) / span;
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPress(PointerData& data) {
    FollowPointer(data);
}

void Slider::OnDrag(PointerData& data) {
    FollowPointer(data);
}

}  // namespace engine
