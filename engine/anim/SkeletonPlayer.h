#pragma once

#include "engine/anim/SkeletonPlayerBase.h"

namespace engine {

// A skeleton among the scene's world objects.
class SkeletonPlayer final : public SkeletonPlayerBase {};

}  // namespace engine
