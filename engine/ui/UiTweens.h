#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class UiGroup;
}

namespace engine::tween {

// A canvas group's alpha to `to`, bound to the group (dies with it).
Tween FadeGroup(UiGroup* group, float to, float duration);

}  // namespace engine::tween
