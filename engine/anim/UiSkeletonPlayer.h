#pragma once

#include "engine/anim/SkeletonPlayerBase.h"

namespace engine {

// A skeleton drawn as part of a UI canvas; the same timing as the world one.
class UiSkeletonPlayer final : public SkeletonPlayerBase {
public:
    static void Describe(Fields<UiSkeletonPlayer>& f);
};

}  // namespace engine
