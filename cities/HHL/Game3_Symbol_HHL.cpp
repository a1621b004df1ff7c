/*
 * Drives one slot through two separate animations, the group's fade and the picture's bob. Init
 * stores the round's values, wires the tap, starts the fade and ends with StartMove; HideGroups
 * stops both and leaves the slot invisible until the next Init. Hiding works through the group's
 * alpha, so the node stays active.
 */
#include "cities/HHL/Game3_Symbol_HHL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

void Game3_Symbol_HHL::Describe(engine::Fields<Game3_Symbol_HHL>& f) {
    using T = Game3_Symbol_HHL;
    f.Field("img_Symbol", &T::img_Symbol);
    f.Field("btn_Symbol", &T::btn_Symbol);
    f.Field("group", &T::group);
    f.Field("moveY", &T::moveY);
    f.Field("moveTime", &T::moveTime);
}

namespace tw = engine::tween;

void Game3_Symbol_HHL::Init(int position, engine::SpritePtr sp, std::function<void(int)> ac,
                            float height, float period) {
    index = position;
    if (engine::Image* img = img_Symbol.Get()) {
        img->SetSprite(std::move(sp));
        // Native size follows the sprite, so this has to come after SetSprite.
        img->SetNativeSize();
    }
    moveY = height;
    moveTime = period;
    if (engine::Button* b = btn_Symbol.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, ac = std::move(ac)] {
            if (ac) ac(index);
        }));
    GetNode()->SetActive(true);
    fade_.Kill();
    if (engine::UiGroup* g = group.Get()) {
        g->SetInteractable(false);
        fade_ = tw::FadeGroup(g, 1, kFadeSeconds).OnComplete(engine::Guard(this, [this] {
            if (engine::UiGroup* gr = group.Get()) gr->SetInteractable(true);
        }));
    }
    StartMove();
}

void Game3_Symbol_HHL::StartMove() {
    seq.Kill();
    engine::Image* img = img_Symbol.Get();
    engine::UiRect* r = img ? img->GetUiRect() : nullptr;
    if (!r) return;
    // Done before the still test, so a picture stopped in mid-bob returns to its rest height even
    // if it now stands still.
    r->SetAnchoredPosition({r->AnchoredPosition().x, 0});
    if (IsStill()) return;
    const float delay = engine::Random::Float(0, 0.35f);
    // With moveY 4 and moveTime 1 the picture goes from 0 to 2 in 0.25 s, to -2 in 0.5 s and back
    // to 0 in 0.25 s; ending where it began, it loops without a jump.
    seq = tw::NewSequence()
              .Append(tw::AnchoredYTo(r, moveY * 0.5f, moveTime * 0.25f))
              .Append(tw::AnchoredYTo(r, -moveY * 0.5f, moveTime * 0.5f))
              .Append(tw::AnchoredYTo(r, 0, moveTime * 0.25f))
              .SetLoops(-1)
              .SetDelay(delay)
              .SetTarget(this);
}

void Game3_Symbol_HHL::HideGroups() {
    // Stopped first, or a running fade would raise the alpha and turn taps back on.
    fade_.Kill();
    seq.Kill();
    if (engine::UiGroup* g = group.Get()) {
        g->SetInteractable(false);
        g->SetAlpha(0);
    }
}

void Game3_Symbol_HHL::SetClickState(bool on) {
    if (engine::UiGroup* g = group.Get()) g->SetInteractable(on);
}

QV_COMPONENT(Game3_Symbol_HHL);
