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

// A wheel of the combination lock: its symbol and its button.
class Game1_CB_Nums_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_CB_Nums_XA>& f);

    // A tap on the button reports `wheel` to `action`.
    void Init(std::function<void(int)> action, int wheel);
    void SetImage(const engine::SpritePtr& sprite);

    engine::Handle<engine::Image> img_num;
    engine::Handle<engine::Button> btn;
    int index = 0;
};
