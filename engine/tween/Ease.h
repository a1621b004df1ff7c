#pragma once

#include <functional>

namespace engine {

// Easing curves: map a time fraction in [0, 1] to a progress fraction. Every
// built-in curve gives exactly 0 at 0 and 1 at 1; Back and Elastic overshoot
// in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The one library-wide ease, used by every tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// A custom curve, evaluated as given (not clamped).
using EaseFunction = std::function<float(float)>;

float EvaluateEase(Ease ease, float t);

// The ease a tween runs with: a built-in curve, or a custom one when set.
struct EaseSpec {
    Ease type = kDefaultEase;
    EaseFunction custom;

    float Evaluate(float t) const { return custom ? custom(t) : EvaluateEase(type, t); }
};

}  // namespace engine
