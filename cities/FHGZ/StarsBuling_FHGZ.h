#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// A twinkling star of the sky: it dims to 0.3 over 1.5 s, brightens back
// over toLighttimer s, and starts again, for as long as it lives.
class StarsBuling_FHGZ : public engine::Behaviour {
public:
    static void Describe(engine::Fields<StarsBuling_FHGZ>& f);

    static constexpr float kDimAlpha = 0.3f;
    static constexpr float kDimSeconds = 1.5f;

    void OnStart() override;

    float toLighttimer = 0;                                 // seconds of the brightening half
    engine::Handle<engine::SpriteRenderer> spriteRenderer;  // the star's own sprite

private:
    engine::Sequence twinkle_;
};
