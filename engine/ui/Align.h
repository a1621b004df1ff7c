#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where content sits inside a box: text in its rect, children in a layout.
enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Share of the free space left of and above the content: x 0 left, 1 right;
// y 0 upper, 1 lower.
inline Vec2 AlignFactors(Align a) {
    int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine
