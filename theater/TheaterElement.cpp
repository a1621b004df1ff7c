/*
 * Plays the find effect of a tapped target with two extra sprites, a glow and a burst, that are
 * created on first need and then reused. ClickItemEffect brackets the animation with
 * BeginFindEffect and EndFindEffect: the first turns the collider off and raises the sprite, the
 * second undoes both when the last tween completes. The first tap fades a new glow in and out;
 * later taps go through PlayBurst, which takes its objects as arguments so that a subclass can
 * pass its own pair.
 */
#include "theater/TheaterElement.h"

#include <algorithm>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "theater/TheaterLevelCommonEffectMgr.h"

void TheaterElement::Describe(engine::Fields<TheaterElement>& f) {
    f.Base<IElmement>();
}

namespace tw = engine::tween;

engine::Tween TheaterElement::FadeSprite(engine::SpriteRenderer* sr, float to, float duration) {
    // Returned unfinished so that the caller can chain a delay, an ease or a completion.
    return tw::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, to, duration);
}

engine::SpritePtr TheaterElement::EffectSprite(int i) {
    TheaterLevelCommonEffectMgr* mgr = TheaterLevelCommonEffectMgr::Instance();
    // Null when the manager is absent or its list is too short. Only the upper bound is tested, so
    // i must be 0 or more.
    if (!mgr || i >= static_cast<int>(mgr->findEffectsSprites.size())) return nullptr;
    return mgr->findEffectsSprites[static_cast<size_t>(i)];
}

engine::SpriteRenderer* TheaterElement::MakeEffect(const char* name,
                                                   const engine::SpritePtr& sprite, float scale,
                                                   int order, bool transparent) {
    // Without a main object the effect hangs under the element's own node.
    engine::Node* main = MainObj() ? MainObj() : GetNode();
    engine::Node* n = engine::Node::Create(name, main);
    n->SetLocalPosition({0, 0, 0});
    n->SetLocalScale({scale, scale, scale});
    auto* sr = n->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->color = transparent ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1};
    ::ElementContent* content = ElementContent();
    engine::SpriteRenderer* own = content ? content->SprteR() : nullptr;
    if (own) sr->sortingLayerName = own->sortingLayerName;
    // One below the given order puts the effect behind the raised sprite: kRaisedOrder 52 gives
    // 51.
    sr->sortingOrder = order - 1;
    return sr;
}

// The returned order has to reach EndFindEffect. A second call before that would read the raised
// 52 and pass it on as the order to restore.
int TheaterElement::BeginFindEffect() {
    ::ElementContent* content = ElementContent();
    if (content) content->SetBoxState(false);
    isFound = true;
    engine::SpriteRenderer* sr = content ? content->SprteR() : nullptr;
    const int before = sr ? sr->sortingOrder : 0;
    if (sr) sr->sortingOrder = kRaisedOrder;
    return before;
}

void TheaterElement::EndFindEffect(int order) {
    ::ElementContent* content = ElementContent();
    if (!content) return;
    content->SetBoxState(true);
    if (engine::SpriteRenderer* sr = content->SprteR()) sr->sortingOrder = order;
}

void TheaterElement::ClickItemEffect() {
    const int order = BeginFindEffect();
    ::ElementContent* content = ElementContent();
    engine::SpriteRenderer* own = content ? content->SprteR() : nullptr;
    // An empty first slot marks the first tap. The scale worked out here is kept for the later
    // bursts: a sprite of 2 by 3 gives 1.5 * 3 = 4.5.
    if (!_findEffectGo[0]) {
        const engine::Vec2 size = own ? own->Size() : engine::Vec2{1, 1};
        scaleMultiple = 1.5f * std::max(size.x, size.y);
        engine::SpriteRenderer* glow =
            MakeEffect("findEffect1", EffectSprite(0), scaleMultiple, kRaisedOrder, true);
        _findEffectGo[0] = glow->GetNode();
        _spriteRenderer[0] = glow;
        FadeSprite(glow, 1, 1).SetEase(engine::Ease::OutCubic);
        // The glow is full after 1 s, starts to fade at 2.5 s and is gone at 2.7 s, and only then
        // does the target take taps again.
        FadeSprite(glow, 0, 0.2f)
            .SetDelay(2.5f)
            .SetEase(engine::Ease::InCubic)
            .OnComplete(engine::Guard(this, [this, order] { EndFindEffect(order); }));
        return;
    }
    PlayBurst(_findEffectGo, _spriteRenderer, scaleMultiple, 0.5f,
              [this, order] { EndFindEffect(order); });
}

// Needs the glow in slot 0, made by the first tap. gos is captured by reference in the completion,
// so it must be a member of this element, whose lifetime the guard follows.
void TheaterElement::PlayBurst(std::array<engine::Handle<engine::Node>, 2>& gos,
                               std::array<engine::Handle<engine::SpriteRenderer>, 2>& srs, float m,
                               float fadeAt, std::function<void()> done) {
    if (!gos[1]) {
        engine::SpriteRenderer* burst =
            MakeEffect("findEffect2", EffectSprite(1), m, kRaisedOrder, false);
        gos[1] = burst->GetNode();
        srs[1] = burst;
    } else if (srs[1]) {
        // The previous burst faded this sprite to alpha 0, so it has to be made opaque again.
        srs[1]->color = {1, 1, 1, 1};
    }
    engine::Node* glow = gos[0].Get();
    engine::Node* burst = gos[1].Get();
    if (!glow || !burst) return;
    glow->SetLocalScale({0, 0, 0});
    if (srs[0]) srs[0]->color = {1, 1, 1, 1};
    burst->SetLocalScale({m, m, m});
    // The growth from 0 takes 0.5 s, so fadeAt should not be less, or two scale tweens would run
    // on the glow at once. With m = 4.5 the glow reaches 4.5, then 6, while the burst grows to
    // 6.75.
    tw::ScaleTo(glow, m, 0.5f).SetEase(engine::Ease::OutCubic);
    tw::ScaleTo(glow, m * 4 / 3.f, 0.3f).SetDelay(fadeAt).SetEase(engine::Ease::OutCubic);
    FadeSprite(srs[0].Get(), 0, 0.3f).SetDelay(fadeAt).SetEase(engine::Ease::OutCubic);
    tw::ScaleTo(burst, m * 1.5f, 0.3f).SetDelay(fadeAt).SetEase(engine::Ease::OutCubic);
    FadeSprite(srs[1].Get(), 0, 0.3f)
        .SetDelay(fadeAt)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(engine::Guard(this, [&gos, done = std::move(done)] {
            // Scale 0 hides both objects without destroying them, ready for the next burst.
            for (auto& go : gos)
                if (go) go->SetLocalScale({0, 0, 0});
            if (done) done();
        }));
}

QV_COMPONENT(TheaterElement);
