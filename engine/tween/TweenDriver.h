#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// What a tween renders at one instant.
struct TweenFrame {
    float t;               // time fraction of the current loop, yoyo already mirrored
    float eased;           // the tween's ease at t
    int increments;        // whole changes to add on top (incremental loops), else 0
    const EaseSpec* ease;  // for drivers that ease piecewise (shakes)
};

// The value side of a tween: reads start values once, then writes values.
// Drivers run only while the tween's target is alive, so they may use it.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Called once, when the tween first receives time after its delay. With
    // `relative`, the end given at creation is an offset from the start.
    virtual void Start(bool relative) = 0;
    virtual void Apply(const TweenFrame& frame) = 0;
    // Distance from start to end, for speed-based durations; valid after Start.
    virtual float Distance() const { return 0; }
};

}  // namespace engine
