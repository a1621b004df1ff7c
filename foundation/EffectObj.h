#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A marker a task lists as an extra place for its hint glow; the glow code
// reads the two flags.
class EffectObj : public engine::Behaviour {
public:
    static void Describe(engine::Fields<EffectObj>& f);

    bool isShowEffect = false;  // false: a glow placed here goes at its next check
    bool isTopEffect = false;   // the glow goes to the top layer, not the middle one
};
