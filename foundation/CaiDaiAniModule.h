#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// One piece of a ribbon burst: flies out to three times its offset from the
// centre while fading away.
class CaiDaiAniModule : public engine::Behaviour {
public:
    static constexpr float kTime = 0.25f;
    static constexpr float kSpread = 3;

    void OnCreate() override;
    void OnStart() override;

    engine::Handle<engine::Image> image;
};
