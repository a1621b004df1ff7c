/*
 * Plays a ripple by firing rings in turn, each growing while it fades in and out. OnCreate gathers
 * the sprite renderers, OnUpdate counts down and calls Fire, and the tweens do the rest. index and
 * index1 go round the same list separately, one for firing and one for shrinking back.
 */
#include "cities/DH/DoSacle_TS1_DH.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"

void DoSacle_TS1_DH::Describe(engine::Fields<DoSacle_TS1_DH>& f) {
    using T = DoSacle_TS1_DH;
    f.Field("yuans", &T::yuans);
    f.Field("doScaleTimer", &T::doScaleTimer);
    f.Field("intervalTimer", &T::intervalTimer);
}

using engine::Node;
using engine::SpriteRenderer;

namespace {

engine::Tween FadeTo(SpriteRenderer* sr, float alpha, float duration) {
    return engine::tween::To(
               sr, [](SpriteRenderer& s) { return s.color.a; },
               [](SpriteRenderer& s, float a) { s.color.a = a; }, alpha, duration)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void DoSacle_TS1_DH::OnCreate() {
    yuansSpr.clear();
    for (const engine::Handle<Node>& ring : yuans) {
        Node* n = ring.Get();
        // A ring without a node or renderer still gets an entry, so yuansSpr[i] belongs to
        // yuans[i].
        yuansSpr.emplace_back(n ? n->GetComponent<SpriteRenderer>() : nullptr);
    }
    if (yuans.empty()) engine::Log::Error("波纹没有配置圆环:" + GetNode()->Name());
    // Saved before the field becomes the countdown. With an authored interval of 2, the first ring
    // fires after about 0.5 s and the next ones about 2 s apart.
    intervalValue = intervalTimer;
    intervalTimer = kFirstDelay;
}

void DoSacle_TS1_DH::OnUpdate() {
    if (intervalTimer > 0) {
        intervalTimer -= engine::Time::DeltaTime();
        return;
    }
    intervalTimer = intervalValue;
    if (yuans.empty()) return;
    Fire(index);
    index = (index + 1) % static_cast<int>(yuans.size());
}

void DoSacle_TS1_DH::Fire(int ring) {
    Node* n = yuans[ring].Get();
    if (!n) return;
    SpriteRenderer* sr = yuansSpr[ring].Get();
    if (sr) FadeTo(sr, kFadeInAlpha, kFadeInTime);
    engine::tween::ScaleTo(n, kGrownScale, doScaleTimer)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Guard(this, [this] {
            if (yuans.empty()) return;
            if (Node* back = yuans[index1].Get())
                back->SetLocalScale({kResetScale, kResetScale, kResetScale});
            index1 = (index1 + 1) % static_cast<int>(yuans.size());
        }));
    // The fade-out takes over when the fade-in ends and finishes with the growth: a doScaleTimer
    // of 2 gives 0.5 s in and 1.5 s out. This needs a doScaleTimer above 0.5.
    if (sr) FadeTo(sr, 0, doScaleTimer - kFadeInTime).SetDelay(kFadeInTime);
}

QV_COMPONENT(DoSacle_TS1_DH);
