/*
 * Computes the built-in easing curves. EvaluateEase() settles times at or beyond the ends first,
 * then picks a formula by curve, so the formulas see only times strictly between 0 and 1. The
 * power and bounce families go through small helpers, and the others are written out in the
 * switch. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979f;
// With this value InBack dips to about -0.1 near t = 0.42 before it rises.
constexpr float kBack = 1.70158f;
// InOutBack halves its curve, so a larger constant is needed to keep the dip near 0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPiF / 3.0f;
constexpr float kElasticInOut = 2.0f * kPiF / 4.5f;

// Four parabolas of equal steepness, each shifted to its own low point. Neighbours meet at 1: at t
// = 1/d the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// Power curves share one shape: in = t^n, out mirrors it, in-out joins both.
float PowerIn(float t, int n) {
    return Pow(t, n);
}
float PowerOut(float t, int n) {
    return 1.0f - Pow(1.0f - t, n);
}
float PowerInOut(float t, int n) {
    // Both halves give 0.5 at the middle. The base 2 - 2t stays positive here, so odd powers keep
    // their sign.
    return t < 0.5f ? Pow(2.0f, n - 1) * Pow(t, n) : 1.0f - Pow(-2.0f * t + 2.0f, n) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Exact endpoints for every curve, whatever the rounding of the formula.
    if (t <= 0) return 0;
    // Without the two end checks InExpo would start at 2^-10, about 0.001, and OutExpo would
    // finish at about 0.999.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPiF / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            // InBack turned around: u runs from -1 to 0, and the result equals 1 - InBack(1 - t).
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            if (t < 0.5f) {
                float u = 2.0f * t;
                return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
            } else {
                float u = 2.0f * t - 2.0f;
                return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
            }
        case Ease::InElastic:
            // The phase shift puts the sine at -1 when t = 1, so the curve arrives at 1.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            // At t = 0.5 the sine is -1 and the power is 1, so both halves meet at 0.5.
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) *
                               std::sin((20.0f * t - 11.125f) * kElasticInOut)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not one of the enumerators, which then runs as linear.
    return t;
}

}  // namespace engine
