/*
 * Wires a ball's button so that a press blocks further presses and starts the fade, then runs the
 * caller's action. SetOnClick shows the ball and SetImage may hide it again, so a caller that uses
 * both calls SetImage last.
 */
#include "cities/GD/Game2_Ball_WYJMX_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"

void Game2_Ball_WYJMX_GD::Describe(engine::Fields<Game2_Ball_WYJMX_GD>& f) {
    f.Field("btn_Ball", &Game2_Ball_WYJMX_GD::btn_Ball);
}

void Game2_Ball_WYJMX_GD::SetOnClick(std::function<void()> action) {
    GetNode()->SetActive(true);
    engine::Button* b = btn_Ball.Get();
    if (!b) return;
    // Replacing drops the listeners of an earlier call, so a second SetOnClick doesn't stack
    // actions.
    b->ReplaceClickListeners(engine::Guard(this, [this] { ClickBall(); }));
    if (action) b->Clicked().Add(std::move(action));
}

void Game2_Ball_WYJMX_GD::SetImage(const engine::SpritePtr& sprite) {
    if (!sprite) {
        GetNode()->SetActive(false);
        return;
    }
    engine::Button* b = btn_Ball.Get();
    if (auto* image = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(sprite);
}

void Game2_Ball_WYJMX_GD::ClickBall() {
    engine::Button* b = btn_Ball.Get();
    auto* image = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // Switched off before the fade, so the ball can't be pressed again during the 0.25 s in which
    // it is still visible.
    image->SetRaycastTarget(false);
    fade_ = engine::tween::To(
                image, [](const engine::Image& im) { return im.Alpha(); },
                [](engine::Image& im, float a) { im.SetAlpha(a); }, 0.0f, kFadeSeconds)
                .SetTarget(this);
}

QV_COMPONENT(Game2_Ball_WYJMX_GD);
