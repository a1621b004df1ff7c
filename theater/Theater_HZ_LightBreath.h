#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// The Hangzhou light: fades out while it grows, rests a second, and again,
// without end.
class Theater_HZ_LightBreath : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Theater_HZ_LightBreath>& f);

    void OnStart() override { CreateAnimation(); }
    void OnDestroy() override { _sequence.Kill(); }
    void CreateAnimation();

    engine::Handle<engine::SpriteRenderer> _sp_Light;
    engine::Sequence _sequence;
};
