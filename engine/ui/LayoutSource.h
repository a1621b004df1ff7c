#pragma once

#include "engine/core/Math.h"

namespace engine {

// A component that knows the size its content wants (texts, layout groups);
// a SizeFitter on the same node sizes the rect to it.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual Vec2 PreferredSize() const = 0;
};

}  // namespace engine
