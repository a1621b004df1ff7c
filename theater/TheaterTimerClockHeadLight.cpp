/*
 * Blinks by counting bulingbulingTimer down, then refilling it and swapping which of the node's
 * first two children is shown.
 */
#include "theater/TheaterTimerClockHeadLight.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Time.h"
#include "foundation/PXUtils.h"

void TheaterTimerClockHeadLight::Describe(engine::Fields<TheaterTimerClockHeadLight>& f) {
    f.Field("bulingbulingTimer", &TheaterTimerClockHeadLight::bulingbulingTimer);
}

void TheaterTimerClockHeadLight::OnStart() {
    engine::Node* n = GetNode();
    red = n->ChildCount() > 0 ? n->GetChild(0) : nullptr;
    gray = n->ChildCount() > 1 ? n->GetChild(1) : nullptr;
    // The countdown eats up the configured field, so the period is saved here before the first
    // update.
    timerValue = bulingbulingTimer;
    if (red) PXUtils::Show(red.Get());
    if (gray) PXUtils::Hide(gray.Get());
}

void TheaterTimerClockHeadLight::OnUpdate() {
    if (bulingbulingTimer > 0) {
        bulingbulingTimer -= engine::Time::DeltaTime();
        return;
    }
    bulingbulingTimer = timerValue;
    // What is shown serves as the state; without a red child the other branch runs and grey stays
    // hidden.
    if (red && red->ActiveSelf()) {
        PXUtils::Hide(red.Get());
        if (gray) PXUtils::Show(gray.Get());
    } else {
        if (red) PXUtils::Show(red.Get());
        if (gray) PXUtils::Hide(gray.Get());
    }
}

void TheaterTimerClockHeadLight::OnDisable() {
    // The next enabling starts with a full period, in whichever colour was showing.
    bulingbulingTimer = timerValue;
}

QV_COMPONENT(TheaterTimerClockHeadLight);
