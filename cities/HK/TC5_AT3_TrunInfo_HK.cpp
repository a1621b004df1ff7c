/*
 * Drives one gauge from fade-in to a single reported stop. Init resets the state and fades the
 * group in, Begin starts the swing, and the button calls EndBegin, which passes the pointer's
 * position to Report. isEnd separates a live gauge from a stopped one and keeps a later press from
 * reporting again.
 */
#include "cities/HK/TC5_AT3_TrunInfo_HK.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

void TC5_AT3_TrunInfo_HK::Describe(engine::Fields<TC5_AT3_TrunInfo_HK>& f) {
    using T = TC5_AT3_TrunInfo_HK;
    f.Field("rect_JianTou", &T::rect_JianTou);
    f.Field("btn", &T::btn);
    f.Field("group", &T::group);
    f.Field("min", &T::min);
    f.Field("max", &T::max);
    f.Field("rotateTime", &T::rotateTime);
}

namespace tw = engine::tween;

void TC5_AT3_TrunInfo_HK::Init(Result callback, int turn) {
    GetNode()->SetActive(true);
    engine::UiGroup* g = group.Get();
    if (g) {
        g->SetAlpha(0);
        g->SetInteractable(false);
    }
    index = turn;
    isEnd = false;
    // Init runs again on a retry, so the listener is replaced rather than added; otherwise one
    // press would call EndBegin several times.
    if (engine::Button* b = btn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { EndBegin(); }));
    isSuc = std::move(callback);
    if (engine::UiRect* r = rect_JianTou.Get())
        r->SetAnchoredPosition({0, r->AnchoredPosition().y});
    sequence.Kill();
    fade_.Kill();
    auto begin = engine::Guard(this, [this] {
        Begin();
        if (engine::UiGroup* gr = group.Get()) gr->SetInteractable(true);
    });
    if (g)
        fade_ = tw::FadeGroup(g, 1, kFadeSeconds).OnComplete(begin);
    else
        begin();
}

void TC5_AT3_TrunInfo_HK::Slide(float range) {
    sequence.Kill();
    engine::UiRect* r = rect_JianTou.Get();
    if (!r) return;
    // With rotateTime 1 and range 237 the legs take 0.5, 1 and 0.5 seconds, which keeps the speed
    // at 237 units per half second throughout.
    sequence = tw::NewSequence()
                   .Append(tw::AnchoredXTo(r, range, rotateTime / 2).SetEase(engine::Ease::Linear))
                   .Append(tw::AnchoredXTo(r, -range, rotateTime).SetEase(engine::Ease::Linear))
                   .Append(tw::AnchoredXTo(r, 0, rotateTime / 2).SetEase(engine::Ease::Linear))
                   .SetLoops(-1)
                   .SetTarget(this);
}

void TC5_AT3_TrunInfo_HK::Begin() {
    Slide(kRange);
}

void TC5_AT3_TrunInfo_HK::Report(float value) {
    if (isEnd) return;
    // Set before the callback, which may start another gauge or this one again and must not have
    // its state overwritten afterwards.
    isEnd = true;
    sequence.Kill();
    const bool pass = min <= value && value <= max;
    if (isSuc) isSuc(pass, index);
}

void TC5_AT3_TrunInfo_HK::EndBegin() {
    if (isEnd) return;
    sequence.Kill();
    engine::UiRect* r = rect_JianTou.Get();
    Report(r ? r->AnchoredPosition().x : 0);
}

void TC5_AT3_TrunInfo_HK::Halt() {
    isEnd = true;
    sequence.Kill();
    // The fade is killed too, since its completion would start the swing again.
    fade_.Kill();
}

QV_COMPONENT(TC5_AT3_TrunInfo_HK);
