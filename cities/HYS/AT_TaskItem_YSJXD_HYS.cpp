/*
 * Runs one light as a loop of wait, fade in, fade out and wait again. RandomRedAndGreen starts the
 * timer, Flash picks the colour and opens the box, and the end of the fade out closes the box and
 * moves on to the next stored wait. Stop only keeps the next wait or flash from starting; a fade
 * already running finishes, which is why flashing_ is kept apart from isStop.
 */
#include "cities/HYS/AT_TaskItem_YSJXD_HYS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"

void AT_TaskItem_YSJXD_HYS::Describe(engine::Fields<AT_TaskItem_YSJXD_HYS>& f) {
    using T = AT_TaskItem_YSJXD_HYS;
    f.Base<AT_TaskItem>();
    f.Field("redAndGreenSpr", &T::redAndGreenSpr);
}

void AT_TaskItem_YSJXD_HYS::OnStart() {
    AT_TaskItem::OnStart();
    DrawTimes();
}

void AT_TaskItem_YSJXD_HYS::DrawTimes() {
    // The four waits are reused in a cycle, not drawn afresh for each flash. A drawn wait is at
    // least 1, so a 0 in the first slot means that none are drawn yet.
    for (int& t : randTime) t = engine::Random::Int(kMinWait, kMaxWait);
}

void AT_TaskItem_YSJXD_HYS::Play() {
    // Played before its first activation, a light would flash with no wait.
    if (randTime[0] == 0) DrawTimes();
    isStop = false;
    // A flash still fading goes on into the next wait by itself.
    if (flashing_) return;
    // Calling Play during a wait restarts that wait; without the kill two timers would run side by
    // side.
    wait_.Kill();
    RandomRedAndGreen();
}

void AT_TaskItem_YSJXD_HYS::Stop() {
    isStop = true;
    engine::Log::Info("true");
    wait_.Kill();
}

void AT_TaskItem_YSJXD_HYS::RandomRedAndGreen() {
    if (isStop) return;
    wait_ = PXUtils::TimeTween(static_cast<float>(randTime[static_cast<size_t>(index)]), {},
                               engine::Guard(this, [this] { Flash(); }))
                .SetTarget(this);
}

void AT_TaskItem_YSJXD_HYS::Flash() {
    if (isStop) return;
    // The draw gives 0, 1 or 2, and only 2 makes colour 1.
    colorIndex = engine::Random::Int(0, 3) == 2 ? 1 : 0;
    ::ElementContent* c = ElementContent();
    if (c && colorIndex < static_cast<int>(redAndGreenSpr.size())) {
        const engine::SpritePtr& sprite = redAndGreenSpr[static_cast<size_t>(colorIndex)];
        if (auto* image = c->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(sprite);
        else if (engine::SpriteRenderer* sr = c->SprteR())
            sr->sprite = sprite;
    }
    // The box is on from the start of the fade in to the end of the fade out.
    SetBox(true);
    flashing_ = true;
    auto fadeOut = engine::Guard(this, [this] {
        engine::tween::To(
            this, [](AT_TaskItem_YSJXD_HYS& t) { return t.Alpha(); },
            [](AT_TaskItem_YSJXD_HYS& t, float a) { t.SetAlpha(a); }, 0.0f, kFadeSeconds)
            .OnComplete(engine::Guard(this, [this] {
                SetBox(false);
                flashing_ = false;
                index = (index + 1) % static_cast<int>(randTime.size());
                // After a Stop this returns at once, and the light rests until the next Play.
                RandomRedAndGreen();
            }));
    });
    engine::tween::To(
        this, [](AT_TaskItem_YSJXD_HYS& t) { return t.Alpha(); },
        [](AT_TaskItem_YSJXD_HYS& t, float a) { t.SetAlpha(a); }, 1.0f, kFadeSeconds)
        .OnComplete(fadeOut);
}

// A light without an element or a picture reads as fully transparent.
float AT_TaskItem_YSJXD_HYS::Alpha() {
    ::ElementContent* c = ElementContent();
    if (!c) return 0;
    if (auto* image = c->GetNode()->GetComponent<engine::Image>()) return image->Alpha();
    if (engine::SpriteRenderer* sr = c->SprteR()) return sr->color.a;
    return 0;
}

void AT_TaskItem_YSJXD_HYS::SetAlpha(float a) {
    ::ElementContent* c = ElementContent();
    if (!c) return;
    if (auto* image = c->GetNode()->GetComponent<engine::Image>())
        image->SetAlpha(a);
    else if (engine::SpriteRenderer* sr = c->SprteR())
        PXUtils::Alpha(sr, a);
}

void AT_TaskItem_YSJXD_HYS::SetBox(bool on) {
    if (::ElementContent* c = ElementContent()) c->SetBoxState(on);
}

QV_COMPONENT(AT_TaskItem_YSJXD_HYS);
