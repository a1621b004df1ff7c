#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// Bobs its node up and down by _yOffset (world units), for ever.
class P_FloatAni : public engine::Behaviour {
public:
    static constexpr float kHalfPeriod = 0.8f;

    static void Describe(engine::Fields<P_FloatAni>& f);

    void OnStart() override;

    float _yOffset = 0;
};
