/*
 * Sets up a star's twinkle once, in OnStart, as an endless sequence of two alpha tweens on the
 * sprite of its own node.
 */
#include "cities/FHGZ/StarsBuling_FHGZ.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void StarsBuling_FHGZ::Describe(engine::Fields<StarsBuling_FHGZ>& f) {
    f.Field("toLighttimer", &StarsBuling_FHGZ::toLighttimer);
}

namespace {

// Writes only the alpha, so the sprite keeps its tint.
engine::Tween AlphaTo(engine::SpriteRenderer* sr, float to, float seconds) {
    return engine::tween::To(
               sr, [](const engine::SpriteRenderer& r) { return r.color.a; },
               [](engine::SpriteRenderer& r, float a) { r.color.a = a; }, to, seconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void StarsBuling_FHGZ::OnStart() {
    engine::SpriteRenderer* sr = GetNode()->GetComponent<engine::SpriteRenderer>();
    spriteRenderer = engine::Handle<engine::SpriteRenderer>(sr);
    // Without a sprite no sequence is built and the star just stays as it is.
    if (!sr) {
        engine::Log::Error("StarsBuling_FHGZ: 星星没有图片，不会闪烁 " + GetNode()->Name());
        return;
    }
    // A negative authored time would make no tween at all.
    const float brighten = std::max(toLighttimer, 0.0f);
    // The second part is inserted where the first ends. With toLighttimer 2 the star is dimmest at
    // 1.5 s, full at 3.5 s, and then the loop restarts.
    twinkle_ = engine::tween::NewSequence()
                   .Insert(0, AlphaTo(sr, kDimAlpha, kDimSeconds))
                   .Insert(kDimSeconds, AlphaTo(sr, 1, brighten))
                   .SetLoops(-1, engine::LoopMode::Restart)
                   .SetTarget(this);
}

QV_COMPONENT(StarsBuling_FHGZ);
