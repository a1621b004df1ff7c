/*
 * Shows one wheel's symbol and turns a tap on its button into a call carrying the wheel's index,
 * leaving the rules of the lock to whoever passed the action to Init.
 */
#include "cities/XA/Game1_CB_Nums_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void Game1_CB_Nums_XA::Describe(engine::Fields<Game1_CB_Nums_XA>& f) {
    using T = Game1_CB_Nums_XA;
    f.Field("img_num", &T::img_num);
    f.Field("btn", &T::btn);
    f.Field("index", &T::index);
}

void Game1_CB_Nums_XA::Init(std::function<void(int)> action, int wheel) {
    index = wheel;
    if (engine::Button* b = btn.Get())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] {
            // The index is read at the tap, not captured in Init, so the call reports what the
            // field holds by then.
            if (action) action(index);
        }));
}

void Game1_CB_Nums_XA::SetImage(const engine::SpritePtr& sprite) {
    if (engine::Image* img = img_num.Get()) {
        img->SetSprite(sprite);
        img->SetNativeSize();
    }
}

QV_COMPONENT(Game1_CB_Nums_XA);
