#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ElementContent.h"

// A tap fades the picture out while snow ("xuehua") falls; the element stays
// closed afterwards.
class ClickXue : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 0.3f;

    void OnStart() override;
    void ClickSnow();

    engine::Handle<ElementContent> elementContent;
    engine::Handle<engine::ParticleSystem> par;
    engine::Handle<engine::SpriteRenderer> sprite;
};
