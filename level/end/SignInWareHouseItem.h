#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One tile of the overflow window: a product that did not fit and its count.
// The tile is visible while its picture object "_sourceImg" is shown.
//
// Children: "_sourceImg" (img_bg) with "_sourceImg/txt" (txt_Count).
class SignInWareHouseItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SignInWareHouseItem>& f);

    // Without a picture only the picture object is shown.
    void Show(engine::SpritePtr picture, int count);
    void Hide();
    bool IsShown() const;

    engine::Handle<engine::Image> img_bg;
    engine::Handle<engine::Text> txt_Count;
};
