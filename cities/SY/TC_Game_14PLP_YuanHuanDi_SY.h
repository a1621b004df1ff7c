#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A ring of the ring-disc puzzle and the disc on it (num 1..4, -1 empty).
// Rings whose ids are equal or consecutive are joined.
class TC_Game_14PLP_YuanHuanDi_SY : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game_14PLP_YuanHuanDi_SY>& f);

    static constexpr float kEnlarged = 1.05f;
    static constexpr float kNormal = 0.95f;

    void OnCreate() override;
    // The disc `spritenum` with face `sprite` (none: empty); taps report
    // this ring to `clickAction`.
    void InitYuanPan(engine::SpritePtr sprite, int spritenum,
                     std::function<void(TC_Game_14PLP_YuanHuanDi_SY*)> clickAction);
    void FlashSpriteAndSpriteNum(engine::SpritePtr sprite, int spritenum);
    void IsEnlarge(bool enlarge);

    int yuanhuanID = 0;
    int num = -1;
    engine::Handle<engine::Image> img_zi;   // "quan/img"
    engine::Handle<engine::Node> obj_quan;  // "quan"
    engine::Handle<engine::Button> btn_Yuanpan;
};
