/*
 * Draws one ball and passes its taps on to the callback given at Init. Init and the two-argument
 * Flash set the picture and index together; the one-argument Flash replaces the picture alone, so
 * the two can differ until the next full Flash.
 */
#include "cities/HK/TC6_AT1_Qiu_HK.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void TC6_AT1_Qiu_HK::Describe(engine::Fields<TC6_AT1_Qiu_HK>& f) {
    using T = TC6_AT1_Qiu_HK;
    f.Field("img_Qiu", &T::img_Qiu).OrFind("img_Qiu");
    f.Field("btn_Click", &T::btn_Click);
    f.Field("index", &T::index);
}

void TC6_AT1_Qiu_HK::ShowSprite(engine::SpritePtr sprite) {
    engine::Image* img = img_Qiu.Get();
    if (!img) return;
    img->SetSprite(std::move(sprite));
    img->SetNativeSize();
}

void TC6_AT1_Qiu_HK::Init(engine::SpritePtr sprite, int value, std::function<void(int)> onClick) {
    ShowSprite(std::move(sprite));
    index = value;
    // Replacing the listeners keeps a second Init from adding a second callback to the same
    // button.
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, onClick = std::move(onClick)] {
            // index is read when the tap comes, so a ball flashed from 3 to 5 reports 5 without
            // rebinding.
            if (onClick) onClick(index);
        }));
}

void TC6_AT1_Qiu_HK::Flash(engine::SpritePtr sprite, int value) {
    GetNode()->SetLocalEulerAngles({0, 0, 0});
    index = value;
    ShowSprite(std::move(sprite));
}

void TC6_AT1_Qiu_HK::Flash(const TC6_AT1_Qiu_HK& other) {
    const engine::Image* img = other.img_Qiu.Get();
    ShowSprite(img ? img->GetSprite() : nullptr);
}

void TC6_AT1_Qiu_HK::Hide() {
    GetNode()->SetLocalEulerAngles({0, 0, 0});
    GetNode()->SetActive(false);
}

QV_COMPONENT(TC6_AT1_Qiu_HK);
