/*
 * Blinks an item's picture with a timer that re-arms itself after every flip of isShow. IsActive
 * starts the chain and StopBlink ends it by clearing blinking_ and killing the timer. MarkFound
 * leaves the timer alone, but from then on ShowAndHide flips the flag without touching picture or
 * tap box.
 */
#include "cities/YCL/AT_TaskItem_JZY_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"

void AT_TaskItem_JZY_YCL::Describe(engine::Fields<AT_TaskItem_JZY_YCL>& f) {
    f.Base<AT_TaskItem>();
    f.Field("isShow", &AT_TaskItem_JZY_YCL::isShow);
}

void AT_TaskItem_JZY_YCL::OnStart() {
    AT_TaskItem::OnStart();
    SetAlpha(isShow ? 1.0f : 0.0f);
    SetBox(false);
}

void AT_TaskItem_JZY_YCL::IsActive() {
    if (isFound_) return;
    blinking_ = true;
    ScheduleBlink();
}

void AT_TaskItem_JZY_YCL::ScheduleBlink() {
    // One timer at a time: calling IsActive again restarts the 7 s wait instead of running two
    // chains.
    timer_.Kill();
    timer_ = PXUtils::TimeTween(kBlinkSeconds, {},
                                engine::Guard(this,
                                              [this] {
                                                  if (!blinking_) return;
                                                  ShowAndHide();
                                                  ScheduleBlink();
                                              }))
                 .SetTarget(this);
}

void AT_TaskItem_JZY_YCL::ShowAndHide() {
    if (!isFound_) {
        if (isShow) {
            // Starting from full opacity gives the fade its whole range, 1 to 0, wherever an
            // earlier fade stopped. Taps end as the fade begins, not when it finishes.
            SetAlpha(1);
            SetBox(false);
            FadeTo(0);
        } else {
            SetAlpha(0);
            if (engine::Node* main = MainObj()) main->SetActive(true);
            // Taps open while the picture is still transparent, at the start of the fade in.
            SetBox(true);
            FadeTo(1);
        }
    }
    // Flips for a found item too, so after MarkFound isShow no longer tells what is in view.
    isShow = !isShow;
}

void AT_TaskItem_JZY_YCL::MarkFound() {
    isFound_ = true;
    // The found animation fades the picture itself.
    fade_.Kill();
}

void AT_TaskItem_JZY_YCL::StopBlink() {
    blinking_ = false;
    timer_.Kill();
}

void AT_TaskItem_JZY_YCL::FadeTo(float a) {
    // Two fades left running would both write the alpha.
    fade_.Kill();
    fade_ = engine::tween::To(
        this, [](AT_TaskItem_JZY_YCL& t) { return t.Alpha(); },
        [](AT_TaskItem_JZY_YCL& t, float v) { t.SetAlpha(v); }, a, kFadeSeconds);
}

float AT_TaskItem_JZY_YCL::Alpha() {
    ::ElementContent* c = ElementContent();
    engine::SpriteRenderer* sr = c ? c->SprteR() : nullptr;
    return sr ? sr->color.a : 0.0f;
}

void AT_TaskItem_JZY_YCL::SetAlpha(float a) {
    ::ElementContent* c = ElementContent();
    if (engine::SpriteRenderer* sr = c ? c->SprteR() : nullptr) PXUtils::Alpha(sr, a);
}

void AT_TaskItem_JZY_YCL::SetBox(bool on) {
    if (::ElementContent* c = ElementContent()) c->SetBoxState(on);
}

QV_COMPONENT(AT_TaskItem_JZY_YCL);
