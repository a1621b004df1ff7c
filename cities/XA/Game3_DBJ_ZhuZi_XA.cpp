/*
 * Blinks a pillar's image, reports button taps with the pillar's number and takes a figure as a
 * child; a missing button, image, figure or stand turns the matching step into a no-op.
 */
#include "cities/XA/Game3_DBJ_ZhuZi_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace tw = engine::tween;

void Game3_DBJ_ZhuZi_XA::Describe(engine::Fields<Game3_DBJ_ZhuZi_XA>& f) {
    using T = Game3_DBJ_ZhuZi_XA;
    f.Field("btn", &T::btn);
    f.Field("img_Zhuzi", &T::img_Zhuzi);
    f.Field("index", &T::index);
    f.Field("peopelPos", &T::peopelPos);
}

void Game3_DBJ_ZhuZi_XA::Init(int pillar, std::function<void(int)> action) {
    index = pillar;
    if (engine::Button* b = btn.Get())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] {
            if (action) action(index);
        }));
}

void Game3_DBJ_ZhuZi_XA::Blink(float interval) {
    engine::Image* img = img_Zhuzi.Get();
    if (!img) return;
    tw::NewSequence()
        .AppendInterval(interval)
        .Append(tw::ColorTo(img, {0.33f, 1, 0.33f, 1}, 0.5f))
        .Append(tw::ColorTo(img, engine::Color::White(), 0.5f))
        .SetTarget(img);
}

void Game3_DBJ_ZhuZi_XA::SetObject(engine::Node* figure) {
    engine::Node* stand = peopelPos.Get();
    if (!figure || !stand) return;
    // Parent first: the zero position is local and must be measured from the stand, not the old
    // parent.
    figure->SetParent(stand, false);
    figure->SetLocalPosition({0, 0, 0});
}

QV_COMPONENT(Game3_DBJ_ZhuZi_XA);
