/*
 * Pairs a digit picture with a button and an index, so that one callback can serve several wheels.
 */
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

// One digit wheel of the chest's lock.
class Game6_BaoXiang_Mima_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game6_BaoXiang_Mima_HHL>& f);

    // onclick receives the index at each click; an empty one is ignored.
    void InitOnCLick(int index, std::function<void(int)> onclick);
    void SetImage(engine::SpritePtr sprite);

    engine::Handle<engine::Image> img_Num;
    engine::Handle<engine::Button> btn_Click;
    int index = 0;
};
