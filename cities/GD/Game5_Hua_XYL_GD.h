#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// One flower place of the flower code: it fades out, takes the next kind's
// picture and fades back in.
class Game5_Hua_XYL_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_Hua_XYL_GD>& f);

    void Hide();
    void Show(const engine::SpritePtr& sprite);

    engine::Handle<engine::Image> img_Hua;
    engine::Sequence seq;
};
