#pragma once

#include <array>
#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "level/IElmement.h"

// A target of a theater scene. A tap plays its find effect: a glow the first
// time, a burst on every later tap (a found target counts only once).
class TheaterElement : public IElmement {
public:
    static void Describe(engine::Fields<TheaterElement>& f);

    static constexpr int kRaisedOrder = 52;

    virtual void ClickItemEffect();

    // The content sprite's alpha, tweened.
    static engine::Tween FadeSprite(engine::SpriteRenderer* sr, float to, float duration);
    // An effect object under the main object at scale `scale`, one order
    // below `order`, on the element's sorting layer.
    engine::SpriteRenderer* MakeEffect(const char* name, const engine::SpritePtr& sprite,
                                       float scale, int order, bool transparent);

    std::array<engine::Handle<engine::Node>, 2> _findEffectGo;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> _spriteRenderer;
    float scaleMultiple = 1;
    bool isFound = false;

protected:
    // Collider off, found, the sprite raised; the order it had before.
    int BeginFindEffect();
    void EndFindEffect(int order);
    // The two pictures of the scene's pop-up manager ([0] glow, [1] burst).
    static engine::SpritePtr EffectSprite(int i);
    // The burst of a repeated tap on the two effect objects at size `m`: the
    // glow grows from 0, then from `fadeAt` both grow on and fade out; `done`
    // runs when the burst has faded, both effects at scale 0 by then.
    void PlayBurst(std::array<engine::Handle<engine::Node>, 2>& gos,
                   std::array<engine::Handle<engine::SpriteRenderer>, 2>& srs, float m,
                   float fadeAt, std::function<void()> done);
};
