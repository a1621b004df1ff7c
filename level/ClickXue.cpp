/*
 * Fades the node's sprite and plays a particle system on a tap. OnStart looks up the parts and
 * registers the tap; only a missing ElementContent stops the wiring. The sprite and the particles
 * are checked separately at the tap, so either works without the other.
 */
#include "level/ClickXue.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/ValueTween.h"

void ClickXue::OnStart() {
    if (engine::Node* snow = GetNode()->Find("xuehua"))
        par = snow->GetComponent<engine::ParticleSystem>();
    if (!par) engine::Log::Warning("ClickXue: \"" + Name() + "\" has no \"xuehua\" particles");
    sprite = GetComponent<engine::SpriteRenderer>();
    elementContent = GetComponent<ElementContent>();
    if (!elementContent) {
        engine::Log::Warning("ClickXue: \"" + Name() + "\" has no ElementContent");
        return;
    }
    elementContent->AddL_ClickAction(engine::Action::Bind(this, &ClickXue::ClickSnow));
}

void ClickXue::ClickSnow() {
    // The sprite remains in place at alpha 0, so without this the invisible picture would still
    // take taps.
    if (ElementContent* content = elementContent.Get()) content->SetBoxState(false);
    if (engine::SpriteRenderer* sr = sprite.Get()) {
        // Tweens alpha alone, from its present value to 0; the colour's other channels are kept.
        engine::tween::To(
            sr, [](engine::SpriteRenderer& s) { return s.color.a; },
            [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f, kFadeTime);
    }
    if (engine::ParticleSystem* p = par.Get()) p->Play();
}

QV_COMPONENT(ClickXue);
