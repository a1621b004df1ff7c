/*
 * Shows, fills and hides one product tile. The active flag of the picture object is the tile's
 * whole visible state: Show and Hide set it and IsShown reads it back.
 */
#include "level/end/SignInWareHouseItem.h"

#include <string>

#include "engine/content/ComponentTypes.h"

void SignInWareHouseItem::Describe(engine::Fields<SignInWareHouseItem>& f) {
    f.Field("img_bg", &SignInWareHouseItem::img_bg).OrFind("_sourceImg");
    f.Field("txt_Count", &SignInWareHouseItem::txt_Count).OrFind("_sourceImg/txt");
}

// The window may fill its tiles while they are still hidden, before their
// creation hook has run.
void SignInWareHouseItem::Show(engine::SpritePtr picture, int count) {
    engine::FindParts(*this);
    engine::Image* img = img_bg.Get();
    if (!img) return;
    img->GetNode()->SetActive(true);
    // A null picture leaves the earlier sprite and count text untouched, yet IsShown already
    // answers true.
    if (!picture) return;
    img->SetSprite(std::move(picture));
    if (engine::Text* t = txt_Count.Get()) {
        t->SetText("X " + std::to_string(count));
        t->GetNode()->SetActive(true);
    }
}

void SignInWareHouseItem::Hide() {
    engine::FindParts(*this);
    if (engine::Image* img = img_bg.Get()) img->GetNode()->SetActive(false);
}

// Unlike Show and Hide this looks up no parts, so it answers false while img_bg is unset.
bool SignInWareHouseItem::IsShown() const {
    const engine::Image* img = img_bg.Get();
    return img && img->GetNode()->ActiveSelf();
}

QV_COMPONENT(SignInWareHouseItem);
