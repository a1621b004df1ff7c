#include "cities/TW/Game1_SJGL_Item_TW.h"

#include <utility>

#include "cities/TW/Game1_SJGL_Control_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void Game1_SJGL_Item_TW::Describe(engine::Fields<Game1_SJGL_Item_TW>& f) {
    using T = Game1_SJGL_Item_TW;
    f.Field("img_Icon", &T::img_Icon);
    f.Field("btn_Icon", &T::btn_Icon);
    f.Field("index", &T::index);
}

void Game1_SJGL_Item_TW::InitItem(Game1_SJGL_Control_TW& owner, engine::SpritePtr sprite,
                                  int itemIndex, bool clickState) {
    FlashImage(std::move(sprite));
    control = &owner;
    index = itemIndex;
    if (engine::Button* b = btn_Icon.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickItem(); }));
    SetClickState(clickState);
}

void Game1_SJGL_Item_TW::ClickItem() {
    if (Game1_SJGL_Control_TW* c = control.Get()) c->ClickItem(index);
}

void Game1_SJGL_Item_TW::FlashImage(engine::SpritePtr sprite) {
    if (engine::Image* icon = img_Icon.Get()) {
        icon->SetSprite(std::move(sprite));
        icon->SetNativeSize();
    }
}

void Game1_SJGL_Item_TW::SetClickState(bool f) {
    if (engine::Button* b = btn_Icon.Get()) b->SetInteractable(f);
}

QV_COMPONENT(Game1_SJGL_Item_TW);
