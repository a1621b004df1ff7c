#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Game1_SJGL_Control_TW;

// One dial of panel 1: a picture that a tap steps to its next state.
class Game1_SJGL_Item_TW : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_SJGL_Item_TW>& f);

    void InitItem(Game1_SJGL_Control_TW& owner, engine::SpritePtr sprite, int itemIndex,
                  bool clickState);
    void FlashImage(engine::SpritePtr sprite);
    void SetClickState(bool f);
    void ClickItem();

    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Button> btn_Icon;
    int index = 0;
    engine::Handle<Game1_SJGL_Control_TW> control;
};
