/*
 * Shows and hides a line by changing only the sprite's width and keeping its height. grow_ holds
 * the running tween, which both hiding and a new growth stop first, so that two changes never work
 * on the width together.
 */
#include "cities/HHL/AT_7_Line_HHL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"

void AT_7_Line_HHL::Describe(engine::Fields<AT_7_Line_HHL>& f) {
    f.Field("sp", &AT_7_Line_HHL::sp).OrFindBelow();
    f.Field("targetValue", &AT_7_Line_HHL::targetValue);
}

void AT_7_Line_HHL::HideLines() {
    grow_.Kill();
    if (engine::SpriteRenderer* r = sp.Get()) r->SetSize({0, r->Size().y});
}

bool AT_7_Line_HHL::IsShown() const {
    const engine::SpriteRenderer* r = sp.Get();
    return r && r->Size().x >= targetValue;
}

void AT_7_Line_HHL::ShowLine(std::function<void()> callback) {
    engine::SpriteRenderer* r = sp.Get();
    // A missing sprite or a line already at full width calls back at once, so the beam passes on
    // without a delay.
    if (!r || r->Size().x == targetValue) {
        if (callback) callback();
        return;
    }
    grow_.Kill();
    grow_ = engine::tween::To(
                r, [](engine::SpriteRenderer& s) { return s.Size().x; },
                [](engine::SpriteRenderer& s, float w) {
                    s.SetSize({w, s.Size().y});
                },
                targetValue, kGrowSeconds)
                .OnComplete(engine::Guard(this, [callback = std::move(callback)] {
                    if (callback) callback();
                }));
}

QV_COMPONENT(AT_7_Line_HHL);
