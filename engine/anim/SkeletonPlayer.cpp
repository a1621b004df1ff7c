/*
 * Describes a world skeleton by the base player's fields alone.
 */
#include "engine/anim/SkeletonPlayer.h"

namespace engine {

void SkeletonPlayer::Describe(Fields<SkeletonPlayer>& f) {
    f.Base<SkeletonPlayerBase>();
}

}  // namespace engine
