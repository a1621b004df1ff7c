/*
 * Shows one of three role pictures at a time and reports taps by the bubble's own index. The owner
 * registers its callback through InitPaoPao, then drives the pictures with Show and Hide.
 */
#include "cities/GD/AT_Task02_PaoPao_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"

void AT_Task02_PaoPao_GD::Describe(engine::Fields<AT_Task02_PaoPao_GD>& f) {
    using T = AT_Task02_PaoPao_GD;
    f.Field("index", &T::index);
    f.Field("element", &T::element);
    f.Field("sp_Jincha", &T::sp_Jincha);
    f.Field("sp_XiongShou", &T::sp_XiongShou);
    f.Field("sp_PingMing", &T::sp_PingMing);
}

void AT_Task02_PaoPao_GD::InitPaoPao(std::function<void(int)> clickAction) {
    if (ElementContent* e = element.Get())
        e->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, clickAction = std::move(clickAction)] {
                // index is read at the tap, not at registration. The check matters because calling
                // an empty std::function throws.
                if (clickAction) clickAction(index);
            })));
}

void AT_Task02_PaoPao_GD::Hide() {
    // The fade stops first, or its next step would write alpha again over the cleared picture.
    fade_.Kill();
    for (auto* sr : {sp_Jincha.Get(), sp_XiongShou.Get(), sp_PingMing.Get()})
        if (sr) sr->color = {1, 1, 1, 0};
}

void AT_Task02_PaoPao_GD::Show(int role) {
    // Clearing all three keeps two roles from overlapping and makes the fade start from alpha 0.
    // Any role other than 0 or 1 shows sp_PingMing.
    Hide();
    engine::SpriteRenderer* sr = role == 0   ? sp_Jincha.Get()
                                 : role == 1 ? sp_XiongShou.Get()
                                             : sp_PingMing.Get();
    if (!sr) return;
    fade_ = engine::tween::To(
                sr, [](const engine::SpriteRenderer& s) { return s.color.a; },
                [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 1.0f, kFadeSeconds)
                .SetTarget(this);
}

QV_COMPONENT(AT_Task02_PaoPao_GD);
