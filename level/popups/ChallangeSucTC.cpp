/*
 * Shows the success pop-up for a fixed time and closes it without a tap. OpenWindow sets up the
 * whole run: fade in, ribbons, a timer, fade out, then hiding and the caller's callback. The
 * callback travels inside the timer's closure, not in a member, and both fades share one handle.
 */
#include "level/popups/ChallangeSucTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/popups/PopupParts.h"

void ChallangeSucTC::Describe(engine::Fields<ChallangeSucTC>& f) {
    f.Field("caidai1", &ChallangeSucTC::caidai1);
    f.Field("caidai2", &ChallangeSucTC::caidai2);
    f.Part("mainObj", &ChallangeSucTC::mainObj);
    f.Part("mainObj/show/zis", &ChallangeSucTC::group);
}

void ChallangeSucTC::OnCreate() {
    popup::SetShown(mainObj, false);
}

void ChallangeSucTC::OpenWindow(std::function<void()> callback, int souID) {
    popup::PauseSlot(souID, true);
    // Drops what an earlier opening still had running, so its timer cannot close the new showing
    // early.
    fade_.Kill();
    closeTimer_.Kill();
    engine::UiGroup* g = group.Get();
    if (g) g->SetAlpha(0);
    popup::SetShown(mainObj, true);
    auto ribbons = engine::Guard(this, [this] {
        if (engine::ParticleSystem* p = caidai1.Get()) p->Play();
        if (engine::ParticleSystem* p = caidai2.Get()) p->Play();
    });
    // The ribbons wait for the full fade-in; without a group there is nothing to wait for.
    if (g)
        fade_ = engine::tween::FadeGroup(g, 1.0f, kFadeSeconds).OnComplete(ribbons);
    else
        ribbons();
    closeTimer_ =
        PXUtils::TimeTween(
            kShowSeconds, {},
            engine::Guard(
                this,
                [this, callback = std::move(callback)] {
                    // The caller's callback runs even if this pop-up went during the fade.
                    engine::Handle<ChallangeSucTC> self(this);
                    // Only the hiding depends on the handle; the callback is held by value and
                    // needs nothing from the pop-up.
                    auto closed = [self, callback] {
                        if (ChallangeSucTC* m = self.Get()) popup::SetShown(m->mainObj, false);
                        if (callback) callback();
                    };
                    fade_.Kill();
                    if (engine::UiGroup* grp = group.Get())
                        fade_ =
                            engine::tween::FadeGroup(grp, 0.0f, kFadeSeconds).OnComplete(closed);
                    else
                        fade_ = PXUtils::TimeTween(kFadeSeconds, {}, closed).SetTarget(this);
                }))
            .SetTarget(this);
}

bool ChallangeSucTC::IsOpen() const {
    // Stays true through the fade-out, since mainObj is hidden only at its end, just before the
    // callback.
    return popup::IsShown(mainObj);
}

QV_COMPONENT(ChallangeSucTC);
