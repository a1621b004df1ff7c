/*
 * Plays a half-second picture animation and then returns itself to the pool. Play resets what an
 * earlier use left behind, sizes the picture and builds one sequence in which scale, colour and
 * frame number run side by side. ShowFrame turns the running number into a sprite from uvs. The
 * caller's callback runs just before the return to the pool.
 */
#include "level/chat/ATFoundEffect.h"

#include <algorithm>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void ATFoundEffect::Describe(engine::Fields<ATFoundEffect>& f) {
    f.Base<PoolCaCheElement>();
    f.Field("uvTran", &ATFoundEffect::uvTran);
    f.Field("uvSR", &ATFoundEffect::uvSR);
    f.Field("uvs", &ATFoundEffect::uvs);
    f.Field("sizeOffset", &ATFoundEffect::sizeOffset);
}

using engine::Color;
using engine::Node;
using engine::SpriteRenderer;

namespace {

engine::Tween ColorTo(SpriteRenderer* sr, Color to, float duration) {
    return engine::tween::To(
        sr, [](const SpriteRenderer& r) { return r.color; },
        [](SpriteRenderer& r, Color c) { r.color = c; }, to, duration);
}

}  // namespace

void ATFoundEffect::OnCreate() {
    FindFramePicture();
}

void ATFoundEffect::FindFramePicture() {
    // A picture node that is already set is searched first; only without one are the children
    // searched, inactive ones included.
    if (!uvSR) {
        if (Node* uv = uvTran.Get())
            uvSR = uv->GetComponent<SpriteRenderer>();
        else
            uvSR = GetComponentInChildren<SpriteRenderer>(true);
    }
    if (!uvTran && uvSR) uvTran = uvSR->GetNode();
}

void ATFoundEffect::ShowFrame(int index) {
    SpriteRenderer* sr = uvSR.Get();
    // An index outside the list is ignored and the current sprite stays.
    if (sr && index >= 0 && index < static_cast<int>(uvs.size())) sr->sprite = uvs[index];
}

void ATFoundEffect::Play(engine::Vec2 sizeData, int sortingOrder,
                         std::function<void()> _endCallback) {
    // A pooled object may keep the scale and position of its last use, so both are reset relative
    // to its present parent.
    GetNode()->SetLocalScale({1, 1, 1});
    GetNode()->SetLocalPosition({0, 0, 0});
    if (!uvSR || !uvTran) FindFramePicture();
    SpriteRenderer* sr = uvSR.Get();
    Node* uv = uvTran.Get();
    if (!sr || !uv) engine::Log::Error("ATFoundEffect \"" + Name() + "\" has no frame picture");
    if (uvs.empty()) engine::Log::Error("ATFoundEffect \"" + Name() + "\" has no frames");

    // The longer side sets both dimensions: a 3 by 5 target with an offset of 1 and 1 gives 6 by
    // 6.
    const float side = std::max(sizeData.x, sizeData.y);
    if (sr) {
        sr->SetSize({side + sizeOffset.x, side + sizeOffset.y});
        sr->sortingOrder = sortingOrder;
    }
    nowUvIndex = 0;
    // This is the last valid index: 8 frames give 7, and an empty list gives 0 instead of -1.
    maxUvIndex = std::max(0, static_cast<int>(uvs.size()) - 1);
    seq.Kill();

    ShowFrame(0);
    // Zero scale and zero alpha keep the first frame from flashing at full size before the tweens
    // start.
    if (uv) uv->SetLocalScale({0, 0, 0});
    if (sr) sr->color.a = 0;

    seq = engine::tween::NewSequence();
    if (uv) seq.Insert(0, engine::tween::ScaleTo(uv, 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
    if (sr) {
        seq.Insert(0, ColorTo(sr, Color::White(), 0.4f));
        // Fading out starts at 0.4, exactly when fading in ends, so the two never write the colour
        // together. It ends at 0.5 with the scale and the frames.
        seq.Insert(0.4f, ColorTo(sr, Color{1, 1, 1, 0}, 0.1f));
    }
    // Linear easing spreads the index evenly over the half second, so no frame range is rushed.
    seq.Insert(0, engine::tween::To(
                      this, [](const ATFoundEffect& e) { return e.nowUvIndex; },
                      [](ATFoundEffect& e, int i) {
                          e.nowUvIndex = i;
                          e.ShowFrame(i);
                      },
                      maxUvIndex, 0.5f)
                      .SetEase(engine::Ease::Linear));
    seq.OnComplete([this, end = std::move(_endCallback)] {
           // The callback comes first, while this object is still outside the pool and can't yet
           // be handed out again.
           if (end) end();
           InPool(0);
       })
        .SetTarget(this);
}

QV_COMPONENT(ATFoundEffect);
