/*
 * Handles the press on one cup: the cup reports its index to the window, then lifts while its note
 * fades in. SetClickAction both arms the cup and hides the note, so the window can call it again
 * for a new try.
 */
#include "cities/GD/Game3_BeiZIItem_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void Game3_BeiZIItem_GD::Describe(engine::Fields<Game3_BeiZIItem_GD>& f) {
    using T = Game3_BeiZIItem_GD;
    f.Field("btn_Beizi", &T::btn_Beizi);
    f.Field("rect_beizi", &T::rect_beizi);
    f.Field("img_Yinfu", &T::img_Yinfu);
    f.Field("index", &T::index);
}

void Game3_BeiZIItem_GD::SetClickAction(std::function<void(int)> action) {
    if (engine::Image* note = img_Yinfu.Get()) note->SetColor({1, 1, 1, 0});
    click = std::move(action);
    SetClickState(true);
    if (engine::Button* b = btn_Beizi.Get()) {
        // Replacing, not adding, keeps a retry from leaving two reports on one press. The report
        // is registered ahead of MoveUp, which is added to the same button below.
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (click) click(index);
        }));
        b->Clicked().Add(engine::Guard(this, [this] { MoveUp(); }));
    }
}

void Game3_BeiZIItem_GD::MoveUp() {
    seq.Kill();
    // Both tweens are inserted at 0 and run side by side: the note is fully visible after 0.2 s,
    // the lift ends after 0.25 s.
    seq = engine::tween::NewSequence().SetTarget(this);
    if (engine::UiRect* cup = rect_beizi.Get())
        seq.Insert(0, engine::tween::LocalJumpTo(cup->GetNode(), {0, 15, 0}, 3, 1, kLiftSeconds));
    if (engine::Image* note = img_Yinfu.Get())
        seq.Insert(0, engine::tween::To(
                          note, [](const engine::Image& im) { return im.Alpha(); },
                          [](engine::Image& im, float a) { im.SetAlpha(a); }, 1.0f, kNoteSeconds));
}

void Game3_BeiZIItem_GD::SetClickState(bool on) {
    if (engine::Button* b = btn_Beizi.Get()) b->SetInteractable(on);
}

QV_COMPONENT(Game3_BeiZIItem_GD);
