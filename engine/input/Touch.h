#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen as seen in this frame. A finger keeps its id from
// the frame it begins to the frame it ends; ids are the smallest numbers not
// in use when a finger comes down, so the first finger is 0.
struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels from the bottom-left
    Vec2 deltaPosition;  // movement since the previous frame; 0 when it began
    Vec2 startPosition;  // where it came down
    TouchPhase phase = TouchPhase::Began;

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

}  // namespace engine
