#include "cities/TW/Game0_ZBT_Item_TW.h"

#include <utility>

#include "cities/TW/Game0_ZBT_Control_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

void Game0_ZBT_Item_TW::Describe(engine::Fields<Game0_ZBT_Item_TW>& f) {
    using T = Game0_ZBT_Item_TW;
    f.Field("group", &T::group);
    f.Field("img_SpriteIcon", &T::img_SpriteIcon);
    f.Field("img_Right", &T::img_Right);
    f.Field("img_Wrong", &T::img_Wrong);
    f.Field("btn_CLick", &T::btn_CLick);
    f.Field("index", &T::index);
}

void Game0_ZBT_Item_TW::InitItem(int itemIndex, Game0_ZBT_Control_TW& owner) {
    index = itemIndex;
    control = &owner;
    EmptyMarks();
    if (engine::Button* b = btn_CLick.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { CLickZBTItem(); }));
}

void Game0_ZBT_Item_TW::CLickZBTItem() {
    if (Game0_ZBT_Control_TW* c = control.Get()) c->CLickItem(index);
}

void Game0_ZBT_Item_TW::EmptyMarks() {
    for (engine::Image* mark : {img_Right.Get(), img_Wrong.Get()})
        if (mark) mark->SetFillAmount(0);
}

void Game0_ZBT_Item_TW::SetImage(engine::SpritePtr sprite) {
    EmptyMarks();
    if (engine::Image* icon = img_SpriteIcon.Get()) {
        icon->SetSprite(std::move(sprite));
        icon->SetNativeSize();
    }
}

engine::SpritePtr Game0_ZBT_Item_TW::Picture() const {
    engine::Image* icon = img_SpriteIcon.Get();
    return icon ? icon->GetSprite() : engine::SpritePtr();
}

void Game0_ZBT_Item_TW::SetNextImage(engine::SpritePtr sprite) {
    engine::UiGroup* g = group.Get();
    if (!g) {
        SetImage(std::move(sprite));
        return;
    }
    engine::tween::FadeGroup(g, 0, kFadeOutSeconds)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this, sprite = std::move(sprite)] {
            SetImage(sprite);
            if (engine::UiGroup* gr = group.Get())
                engine::tween::FadeGroup(gr, 1, kFadeInSeconds).SetTarget(this);
        }));
}

void Game0_ZBT_Item_TW::SetWrongOrRight(bool isRight) {
    if (engine::Image* mark = (isRight ? img_Right : img_Wrong).Get())
        engine::tween::FillTo(mark, 1, kMarkSeconds).SetTarget(this);
}

QV_COMPONENT(Game0_ZBT_Item_TW);
