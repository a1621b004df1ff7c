/*
 * Sorts pointer events into holds and taps. OnPress starts the timing, OnUpdate checks it each
 * frame, and release or leaving the button ends it.
 */
#include "economy/warehouse/WareHourseDeleteButton.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"

void WareHourseDeleteButton::Describe(engine::Fields<WareHourseDeleteButton>& f) {
    f.Field("durationThreshold", &WareHourseDeleteButton::durationThreshold);
    f.Field("onLongPress", &WareHourseDeleteButton::onLongPress);
    f.Field("onClick", &WareHourseDeleteButton::onClick);
}

void WareHourseDeleteButton::OnPress(engine::PointerData&) {
    timePressStarted = static_cast<float>(engine::Time::Now());
    isPointerDown = true;
    longPressTriggered = false;
}

void WareHourseDeleteButton::OnRelease(engine::PointerData&) {
    isPointerDown = false;
}

// Coming back onto the button does not resume the hold; only a new press does.
void WareHourseDeleteButton::OnPointerExit(engine::PointerData&) {
    isPointerDown = false;
}

void WareHourseDeleteButton::OnClick(engine::PointerData&) {
    // The flag outlives the release and is cleared by the next press, so the click that ends a
    // long press is ignored.
    if (!longPressTriggered) onClick.Invoke();
}

void WareHourseDeleteButton::OnUpdate() {
    if (!isPointerDown || longPressTriggered) return;
    // With a threshold of 1, a press at 10.0 does nothing at 10.9 and fires at 11.1.
    if (static_cast<float>(engine::Time::Now()) - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPress.Invoke();
    }
}

QV_COMPONENT(WareHourseDeleteButton);
