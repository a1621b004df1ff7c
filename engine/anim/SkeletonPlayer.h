#pragma once

#include "engine/anim/SkeletonPlayerBase.h"

namespace engine {

// A skeleton among the scene's world objects.
class SkeletonPlayer final : public SkeletonPlayerBase {
public:
    static void Describe(Fields<SkeletonPlayer>& f);
};

}  // namespace engine
