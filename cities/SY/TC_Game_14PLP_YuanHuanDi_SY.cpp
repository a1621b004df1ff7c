/*
 * Shows one ring with its disc and passes taps on it to a caller's action. OnCreate finds the
 * parts and holds them in handles that the other methods check before use, so a ring with a
 * missing part still keeps its number. InitYuanPan sets face, number and tap action together,
 * while FlashSpriteAndSpriteNum changes only the face and number.
 */
#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"

void TC_Game_14PLP_YuanHuanDi_SY::Describe(engine::Fields<TC_Game_14PLP_YuanHuanDi_SY>& f) {
    using T = TC_Game_14PLP_YuanHuanDi_SY;
    f.Field("yuanhuanID", &T::yuanhuanID);
    f.Field("num", &T::num);
}

void TC_Game_14PLP_YuanHuanDi_SY::OnCreate() {
    engine::Node* node = GetNode();
    if (engine::Node* quan = node->Find("quan")) {
        obj_quan = quan;
        quan->SetLocalScale({kNormal, kNormal, 1});
    }
    if (engine::Node* img = node->Find("quan/img")) img_zi = img->GetComponent<engine::Image>();
    btn_Yuanpan = node->GetComponent<engine::Button>();
    if (!obj_quan || !img_zi || !btn_Yuanpan)
        engine::Log::Error("TC_Game_14PLP_YuanHuanDi_SY: 圆环缺少部件 " + node->Name());
}

void TC_Game_14PLP_YuanHuanDi_SY::InitYuanPan(
    engine::SpritePtr sprite, int spritenum,
    std::function<void(TC_Game_14PLP_YuanHuanDi_SY*)> clickAction) {
    FlashSpriteAndSpriteNum(std::move(sprite), spritenum);
    if (engine::Button* b = btn_Yuanpan.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, clickAction] {
            if (clickAction) clickAction(this);
        }));
}

void TC_Game_14PLP_YuanHuanDi_SY::FlashSpriteAndSpriteNum(engine::SpritePtr sprite, int spritenum) {
    // The image sits under "quan", so a null sprite hides ring and face together.
    if (engine::Node* quan = obj_quan.Get()) quan->SetActive(sprite != nullptr);
    if (engine::Image* img = img_zi.Get()) img->SetSprite(sprite);
    // Stored as given, not derived from the sprite: an empty ring needs both a null sprite and -1.
    num = spritenum;
}

void TC_Game_14PLP_YuanHuanDi_SY::IsEnlarge(bool enlarge) {
    const float s = enlarge ? kEnlarged : kNormal;
    if (engine::Node* quan = obj_quan.Get()) quan->SetLocalScale({s, s, 1});
}

QV_COMPONENT(TC_Game_14PLP_YuanHuanDi_SY);
