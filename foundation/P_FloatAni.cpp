/*
 * Runs one endless relative tween that carries the node by _yOffset along y and back, 0.8 s each
 * way, started from OnStart and tied to this component as its target.
 */
#include "foundation/P_FloatAni.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void P_FloatAni::Describe(engine::Fields<P_FloatAni>& f) {
    f.Field("_yOffset", &P_FloatAni::_yOffset);
}

void P_FloatAni::OnStart() {
    engine::tween::NewSequence()
        .Append(engine::tween::MoveTo(GetNode(), {0, _yOffset, 0}, kHalfPeriod)
                    .SetRelative()
                    .SetEase(engine::Ease::Linear))
        .SetLoops(-1, engine::LoopMode::Yoyo)
        .SetTarget(this);
}

QV_COMPONENT(P_FloatAni);
