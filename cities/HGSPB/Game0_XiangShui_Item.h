#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

// A piece of the merge board: its type (0..3) and one picture per type,
// shown on the UI image of its own node.
class Game0_XiangShui_Item : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_XiangShui_Item>& f);

    int PicType() const { return type; }
    // Stores the type and shows its picture; a type without a picture keeps
    // the one shown (logged).
    void SetPicType(int value);

    std::vector<engine::SpritePtr> sprites;  // index = type
    int type = 0;
};
