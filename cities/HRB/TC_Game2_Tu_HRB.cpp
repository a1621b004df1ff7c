/*
 * Shows one numbered piece of a picture and reports its taps; the owner deals and swaps by calling
 * Init again, and index then tells which picture is here.
 */
#include "cities/HRB/TC_Game2_Tu_HRB.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"

void TC_Game2_Tu_HRB::Describe(engine::Fields<TC_Game2_Tu_HRB>& f) {
    f.Field("img_di", &TC_Game2_Tu_HRB::img_di);
    f.Field("btn_di", &TC_Game2_Tu_HRB::btn_di);
    f.Field("obj_CLickEddect", &TC_Game2_Tu_HRB::obj_CLickEddect);
}

void TC_Game2_Tu_HRB::Init(int n, engine::SpritePtr picture,
                           std::function<void(TC_Game2_Tu_HRB*)> action) {
    if (engine::Image* img = img_di.Get()) img->SetSprite(std::move(picture));
    // Set even when there is no image, since the owner judges the order by index and not by what
    // is drawn.
    index = n;
    SetClickState(false);
    if (!action) return;
    if (engine::Button* b = btn_di.Get())
        b->Clicked().Add(engine::Guard(this, [this, action = std::move(action)] { action(this); }));
}

void TC_Game2_Tu_HRB::SetClickState(bool selected) {
    if (engine::Node* mark = obj_CLickEddect.Get()) mark->SetActive(selected);
}

QV_COMPONENT(TC_Game2_Tu_HRB);
