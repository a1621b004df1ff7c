#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One wheel of the six-digit lock: its digit image and its button.
class Game0_Answer_JQMD_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_Answer_JQMD_GD>& f);

    // The press calls clickAction(index), and nothing else.
    void Init(std::function<void(int)> clickAction, int index);
    void ChangeValue(const engine::SpritePtr& sprite);
    void SetClickState(bool on);

    engine::Handle<engine::Image> img_Value;
    engine::Handle<engine::Button> btn_OnClick;
};
