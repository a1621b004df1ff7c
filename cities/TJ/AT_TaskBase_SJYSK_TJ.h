#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The loose floorboard (slot 14), a souvenir without a giver: the board
// wiggles at the first two taps and gives way at the third, uncovering the
// souvenir the player then taps. Once finished it lies open on every visit.
class AT_TaskBase_SJYSK_TJ : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_SJYSK_TJ>& f);

    static constexpr engine::Vec3 kOpenAt{-0.9f, 0.7f, 0};
    static constexpr int kTapsToOpen = 3;
    static constexpr float kWiggleStep = 0.1f;
    static constexpr float kOpenSeconds = 0.8f;

    // The slot's set-up on every visit.
    void InitSYYSK();
    void ClickTrigger();

    engine::Handle<ElementContent> trigger;
    engine::Handle<engine::Node> floor;
    int clickTimes = 0;
};
