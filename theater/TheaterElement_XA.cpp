/*
 * Moves one sword through a repeating cycle: parked at posY, dropped to endPosY, then reported
 * back to the controller by its swordId as free to fall again. A fall that lands and a hit that
 * has played its effect both end in UpdateUsableSword. The find effect uses its own pair of
 * sprites with the base class's PlayBurst.
 */
#include "theater/TheaterElement_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "theater/TheaterATTask_XA.h"

void TheaterElement_XA::Describe(engine::Fields<TheaterElement_XA>& f) {
    f.Base<TheaterElement>();
    f.Field("posY", &TheaterElement_XA::posY);
    f.Field("endPosY", &TheaterElement_XA::endPosY);
}

namespace tw = engine::tween;

void TheaterElement_XA::InitSword(int index) {
    engine::Node* n = GetNode();
    // Only the height changes; x stays as placed until DropDown chooses one.
    n->SetPosition({n->Position().x, posY, 0});
    swordId = index;
}

void TheaterElement_XA::DropDown(float x, float duration) {
    ::ElementContent* content = ElementContent();
    // A hit leaves the collider off and the sprite almost transparent, so both are restored before
    // each fall.
    if (content) content->SetBoxState(true);
    engine::Node* n = GetNode();
    n->SetPosition({x, posY, 0});
    if (content && content->SprteR()) content->SprteR()->color.a = 1;
    dropSeq.Kill();
    dropSeq = tw::MoveY(n, endPosY, duration).OnComplete(engine::Guard(this, [this] {
        // A landed sword waits another 0.1 s before it is reported free.
        tw::NewSequence().SetTarget(this).AppendInterval(0.1f).AppendCallback(
            engine::Guard(this, [this] {
                if (controller) controller->UpdateUsableSword(swordId);
            }));
    }));
}

// Unlike EndFindEffect this restores only the sorting order; the collider stays off until the next
// DropDown, so a faded sword cannot be hit.
void TheaterElement_XA::BackToUsable(int order) {
    if (::ElementContent* c = ElementContent())
        if (engine::SpriteRenderer* sr = c->SprteR()) sr->sortingOrder = order;
    if (controller) controller->UpdateUsableSword(swordId);
}

void TheaterElement_XA::ClickItemEffect() {
    const int order = BeginFindEffect();
    // Stops the fall, which holds the sword at the point where it was hit.
    dropSeq.Kill();
    ::ElementContent* content = ElementContent();
    engine::SpriteRenderer* own = content ? content->SprteR() : nullptr;
    if (own) FadeSprite(own, 0.01f, 1).SetDelay(0.3f);
    auto done = engine::Guard(this, [this, order] { BackToUsable(order); });
    if (!_findEffectGo1[0]) {
        scaleMultiple1 = 1.5f;
        engine::SpriteRenderer* glow =
            MakeEffect("findEffect1", EffectSprite(0), scaleMultiple1, kRaisedOrder, true);
        _findEffectGo1[0] = glow->GetNode();
        _spriteRenderer1[0] = glow;
        FadeSprite(glow, 1, 0.8f).SetEase(engine::Ease::OutCubic);
        // The first hit shows the glow for 0.8 s and fades it in 0.3 s, so the sword is reported
        // free after 1.1 s.
        FadeSprite(glow, 0, 0.3f).SetDelay(0.8f).SetEase(engine::Ease::OutCubic).OnComplete(done);
        return;
    }
    // With the fade at 1 s, a later hit reports back after 1.3 s.
    PlayBurst(_findEffectGo1, _spriteRenderer1, scaleMultiple1, 1, done);
}

QV_COMPONENT(TheaterElement_XA);
