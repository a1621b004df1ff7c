#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One numbered ball of the rings panel: its picture, its button and the
// value it shows. A tap reports the value shown at that moment.
class TC6_AT1_Qiu_HK : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC6_AT1_Qiu_HK>& f);

    void Init(engine::SpritePtr sprite, int value, std::function<void(int)> onClick);
    // Upright again, showing `value` with `sprite`.
    void Flash(engine::SpritePtr sprite, int value);
    // Shows `other`'s picture; the value stays.
    void Flash(const TC6_AT1_Qiu_HK& other);
    void Hide();

    engine::Handle<engine::Image> img_Qiu;
    engine::Handle<engine::Button> btn_Click;
    int index = 0;

private:
    void ShowSprite(engine::SpritePtr sprite);
};
