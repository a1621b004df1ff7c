/*
 * Fades the awning's sprite to nothing on a tap and removes its box when the fade is done.
 * Z_ClickChePeng is registered by name along with the field, so content can refer to it.
 */
#include "cities/SY/AT_Task_14_ShadePeng.h"

#include "engine/content/ComponentTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"

void AT_Task_14_ShadePeng::Describe(engine::Fields<AT_Task_14_ShadePeng>& f) {
    f.Field("elemnt_chepeng", &AT_Task_14_ShadePeng::elemnt_chepeng);
    f.Method("Z_ClickChePeng", &AT_Task_14_ShadePeng::Z_ClickChePeng);
}

void AT_Task_14_ShadePeng::Z_ClickChePeng() {
    ::ElementContent* awning = elemnt_chepeng.Get();
    if (!awning) return;
    // Off before the fade starts: a second tap does nothing more.
    awning->SetClickState(false);
    engine::SpriteRenderer* sr = awning->SprteR();
    // The fade outlasts this call, so its end goes through a handle and does nothing if the awning
    // is gone.
    engine::Handle<::ElementContent> h(awning);
    auto boxOff = [h] {
        if (::ElementContent* a = h.Get()) a->SetBoxState(false);
    };
    // With no sprite there is no fade to wait for, and the box goes at once.
    if (!sr) {
        boxOff();
        return;
    }
    engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f, kFadeSeconds)
        .OnComplete(boxOff);
}

QV_COMPONENT(AT_Task_14_ShadePeng);
