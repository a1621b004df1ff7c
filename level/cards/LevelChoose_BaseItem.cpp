#include "level/cards/LevelChoose_BaseItem.h"

#include "engine/content/ComponentTypes.h"
#include "level/popups/PopupParts.h"

void LevelChoose_BaseItem::Init(engine::SpritePtr sprite, bool, int) {
    if (engine::Image* img = Img_Target()) img->SetSprite(std::move(sprite));
}

engine::Image* LevelChoose_BaseItem::TargetAt(const char* path) {
    engine::Image* img = popup::Part(img_Target, GetNode(), path);
    if (img && !img->IsActiveAndEnabled()) {
        img->SetEnabled(true);
        img->GetNode()->SetActive(true);
    }
    return img;
}

engine::Image* LevelChoose_BaseItem::Img_Target() {
    return TargetAt("target");
}

engine::Node* LevelChoose_BaseItem::AlreadyGot_Img() {
    return popup::Part(alreadyGot_Img, GetNode(), "AlreadyGot");
}

engine::Button* LevelChoose_BaseItem::Btn_Item() {
    return popup::Part(btn_Item, GetNode(), "btn");
}

engine::Text* LevelChoose_BaseItem::Txt_Title() {
    return popup::Part(txt_Title, GetNode(), "txt_title");
}

QV_COMPONENT(LevelChoose_BaseItem);
