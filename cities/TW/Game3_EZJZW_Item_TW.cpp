/*
 * Shows one wheel and passes its tap to the panel, which steps the digit and answers through
 * SetImage. InitItem must run before a tap can count, since it stores the panel, the index and the
 * listener.
 */
#include "cities/TW/Game3_EZJZW_Item_TW.h"

#include <utility>

#include "cities/TW/Game3_EZJZW_Control_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void Game3_EZJZW_Item_TW::Describe(engine::Fields<Game3_EZJZW_Item_TW>& f) {
    using T = Game3_EZJZW_Item_TW;
    f.Field("img_Num", &T::img_Num);
    f.Field("btn_Click", &T::btn_Click);
    f.Field("index", &T::index);
}

void Game3_EZJZW_Item_TW::InitItem(Game3_EZJZW_Control_TW& owner, int itemIdex,
                                   engine::SpritePtr sprite) {
    control = &owner;
    index = itemIdex;
    SetImage(std::move(sprite));
    // Replaces the listener rather than adding one: InitItem runs again on each retry, and a
    // second listener would step the digit twice per tap.
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickItem(); }));
}

void Game3_EZJZW_Item_TW::ClickItem() {
    if (Game3_EZJZW_Control_TW* c = control.Get()) c->ClickItem(index);
}

void Game3_EZJZW_Item_TW::SetImage(engine::SpritePtr sprite) {
    if (engine::Image* img = img_Num.Get()) {
        img->SetSprite(std::move(sprite));
        // Follows SetSprite because the size is taken from the sprite just set.
        img->SetNativeSize();
    }
}

QV_COMPONENT(Game3_EZJZW_Item_TW);
