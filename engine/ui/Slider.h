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

private:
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
