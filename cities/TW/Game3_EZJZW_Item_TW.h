/*
 * Declares the wheel's picture, button and place in the lock; the digit is kept by the panel.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Game3_EZJZW_Control_TW;

// One digit wheel of the lock: a tap steps its digit up.
class Game3_EZJZW_Item_TW : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_EZJZW_Item_TW>& f);

    void InitItem(Game3_EZJZW_Control_TW& owner, int itemIdex, engine::SpritePtr sprite);
    void SetImage(engine::SpritePtr sprite);
    void ClickItem();

    engine::Handle<engine::Image> img_Num;
    engine::Handle<engine::Button> btn_Click;
    // Place in the panel's item and result arrays; InitItem overwrites the value read from
    // content.
    int index = 0;
    engine::Handle<Game3_EZJZW_Control_TW> control;
};
