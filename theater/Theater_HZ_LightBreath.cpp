/*
 * Loops one sequence of 1.8 s: reset, 0.8 s of fading and growing together, then a 1 s rest while
 * invisible. OnStart builds it through CreateAnimation and OnDestroy kills it, as it has no end of
 * its own.
 */
#include "theater/Theater_HZ_LightBreath.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void Theater_HZ_LightBreath::Describe(engine::Fields<Theater_HZ_LightBreath>& f) {
    f.Field("_sp_Light", &Theater_HZ_LightBreath::_sp_Light);
}

namespace tw = engine::tween;

void Theater_HZ_LightBreath::CreateAnimation() {
    engine::SpriteRenderer* light = _sp_Light.Get();
    // A second call while the sequence lives changes nothing, so two loops never drive the same
    // light.
    if (!light || _sequence.IsActive()) return;
    engine::Node* n = light->GetNode();
    _sequence =
        tw::NewSequence()
            .SetTarget(this)
            .AppendCallback(engine::Guard(this,
                                          [this] {
                                              if (engine::SpriteRenderer* sr = _sp_Light.Get()) {
                                                  // Each round ends at alpha 0 and scale 1.2, so both
                                                  // must be put back before the next one.
                                                  sr->GetNode()->SetLocalScale({1, 1, 1});
                                                  sr->color = {1, 1, 1, 1};
                                              }
                                          }))
            .Append(tw::To(
                light, [](engine::SpriteRenderer& s) { return s.color.a; },
                [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.f, 0.8f))
            .Join(tw::ScaleTo(n, 1.2f, 0.8f))
            .AppendInterval(1)
            .SetLoops(-1)
            .SetAutoKill(false);
}

QV_COMPONENT(Theater_HZ_LightBreath);
