/*
 * Holds one tile's number and look, and passes its taps to the grid with itself as the argument.
 * OnCreate finds the button and the image, so it must run before SetClick, which binds nothing
 * without a button.
 */
#include "cities/HRB/TC_Game0_MND_ZiControl_HRB.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

void TC_Game0_MND_ZiControl_HRB::OnCreate() {
    btn_Click = GetNode()->GetComponent<engine::Button>();
    engine::Node* zi = GetNode()->Find("zi");
    img_Tu = zi ? zi->GetComponent<engine::Image>() : nullptr;
    if (!btn_Click || !img_Tu) engine::Log::Error("数字块缺少按钮或zi图片:" + GetNode()->Name());
    Tint(unSelectColor, 1);
}

void TC_Game0_MND_ZiControl_HRB::SetImage(int i, engine::SpritePtr sprite) {
    // The index is stored even without an image, so the grid's sums do not depend on the picture.
    index = i;
    if (engine::Image* img = img_Tu.Get()) {
        img->SetSprite(std::move(sprite));
        img->SetNativeSize();
    }
    Tint(unSelectColor, 1);
}

void TC_Game0_MND_ZiControl_HRB::SetClick(std::function<void(TC_Game0_MND_ZiControl_HRB*)> action) {
    // Add appends a listener: binding a tile twice would report each tap twice, and the second
    // report would undo the selection.
    if (engine::Button* b = btn_Click.Get())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] {
            if (action) action(this);
        }));
}

void TC_Game0_MND_ZiControl_HRB::SetState_Choose() {
    Tint(selectColor, kChosenScale);
}

void TC_Game0_MND_ZiControl_HRB::SetState_NO() {
    Tint(unSelectColor, 1);
}

// The colour goes to the number's image only, while the scale applies to the whole tile.
void TC_Game0_MND_ZiControl_HRB::Tint(engine::Color c, float scale) {
    if (engine::Image* img = img_Tu.Get()) img->SetColor(c);
    GetNode()->SetLocalScale({scale, scale, scale});
}

QV_COMPONENT(TC_Game0_MND_ZiControl_HRB);
