#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

// One block of the wall picture: shown while at least one pattern draws
// it, with that pattern's picture (sps[p]), or the mixed one (sps[4]) while
// two or more do.
class Game3_Block_Item_HKPB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_Block_Item_HKPB>& f);

    static constexpr size_t kMixedSprite = 4;

    // Pattern `type` starts (isShow) or stops drawing this block.
    void ControlShow(bool isShow, int type);
    // Hidden, drawn by none.
    void ClearState();

    std::vector<int> types;
    std::vector<engine::SpritePtr> sps;

private:
    void Redraw();
};
