/*
 * Reports clicks on a wheel with the wheel's index and swaps its digit picture on request. It
 * keeps no digit of its own, so the caller has to call SetImage after each turn.
 */
#include "cities/HHL/Game6_BaoXiang_Mima_HHL.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Game6_BaoXiang_Mima_HHL::Describe(engine::Fields<Game6_BaoXiang_Mima_HHL>& f) {
    using T = Game6_BaoXiang_Mima_HHL;
    f.Field("img_Num", &T::img_Num).OrFind("img_Num");
    f.Field("btn_Click", &T::btn_Click);
}

void Game6_BaoXiang_Mima_HHL::InitOnCLick(int i, std::function<void(int)> onclick) {
    index = i;
    if (engine::Button* b = btn_Click.Get())
        b->Clicked().Add(engine::Guard(this, [this, onclick = std::move(onclick)] {
            // Reads the member, not the parameter i, so the index reported is the one held at the
            // time of the click.
            if (onclick) onclick(index);
        }));
}

void Game6_BaoXiang_Mima_HHL::SetImage(engine::SpritePtr sprite) {
    engine::Image* img = img_Num.Get();
    if (!img) return;
    img->SetSprite(std::move(sprite));
    img->SetNativeSize();
}

QV_COMPONENT(Game6_BaoXiang_Mima_HHL);
