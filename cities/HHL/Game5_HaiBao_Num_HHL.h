/*
 * Shows a number as two separate digit images; the caller splits the number and picks both
 * sprites.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// One two-digit number place of the poster.
class Game5_HaiBao_Num_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_HaiBao_Num_HHL>& f);

    // l goes to img_LN, r to img_RN.
    void ShowNum(engine::SpritePtr l, engine::SpritePtr r);

    engine::Handle<engine::Image> img_LN;
    engine::Handle<engine::Image> img_RN;
};
