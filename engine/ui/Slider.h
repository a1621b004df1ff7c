#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by pressing and
// dragging along the slider's rect. The fill rect's anchors follow the
// value (it spans from the start to the value), and so does the handle rect.
class Slider : public Control, public PressHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Fields<Slider>& f);
    // Holds the value read inside the range, as the setters would.
    void OnAfterDeserialize();

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float Value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded); raises ValueChanged when it changes
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    UiEvent<float>& ValueChanged() { return changed_; }

    UiRect* FillRect() const { return fill_.Get(); }
    void SetFillRect(UiRect* r);
    UiRect* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(UiRect* r);

    void OnPress(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    // Places the fill and handle of a slider read from a file, whose
    // references resolve after its fields.
    void OnCreate() override { UpdateVisuals(); }

private:
    float Fit(float v) const;  // clamped (and rounded)
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerData& data);

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<UiRect> fill_, handle_;
    UiEvent<float> changed_;
};

}  // namespace engine
