/*
 * Draws a cell from its knife type, which is the index into both picture lists. SetKnifeType and
 * ChangeState differ only in the list they hand to Show.
 */
#include "cities/NMG/MengGuDao_Item.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void MengGuDao_Item::Describe(engine::Fields<MengGuDao_Item>& f) {
    f.Field("sprites", &MengGuDao_Item::sprites);
    f.Field("seleteSps", &MengGuDao_Item::seleteSps);
    f.Field("image", &MengGuDao_Item::image);
    f.Field("knifeType", &MengGuDao_Item::knifeType);
}

// A selected cell falls back to its normal picture here, since the type alone does not record the
// selection.
void MengGuDao_Item::SetKnifeType(int type) {
    knifeType = type;
    Show(sprites);
}

void MengGuDao_Item::ChangeState(bool isSelect) {
    Show(isSelect ? seleteSps : sprites);
}

void MengGuDao_Item::Show(const std::vector<engine::SpritePtr>& pictures) {
    engine::Image* img = image.Get();
    if (!img) return;
    // The type is kept even without its picture: the line check reads it.
    if (knifeType < 0 || knifeType >= static_cast<int>(pictures.size())) {
        engine::Log::Error("MengGuDao_Item: 没有刀的图片 " + std::to_string(knifeType));
        // The image keeps its previous picture.
        return;
    }
    img->SetSprite(pictures[knifeType]);
}

QV_COMPONENT(MengGuDao_Item);
