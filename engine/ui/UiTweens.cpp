#include "engine/ui/UiTweens.h"

#include "engine/tween/ValueTween.h"
#include "engine/ui/UiGroup.h"

namespace engine::tween {

Tween FadeGroup(UiGroup* group, float to, float duration) {
    return To(
        group, [](const UiGroup& g) { return g.Alpha(); },
        [](UiGroup& g, float a) { g.SetAlpha(a); }, to, duration);
}

}  // namespace engine::tween
