/*
 * Describes a UI skeleton by the base player's fields alone.
 */
#include "engine/anim/UiSkeletonPlayer.h"

namespace engine {

void UiSkeletonPlayer::Describe(Fields<UiSkeletonPlayer>& f) {
    f.Base<SkeletonPlayerBase>();
}

}  // namespace engine
