#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/render/Sprite.h"
#include "foundation/MonoSingleton.h"

// Holds the pictures of the find-tap effects of delegation find mode:
// [0] the disc of a first find, [1] the ring of a repeated tap.
class FindEffectMgr : public MonoSingleton<FindEffectMgr> {
public:
    static void Describe(engine::Fields<FindEffectMgr>& f);

    // None for an index outside the authored list.
    engine::SpritePtr GetSprite(int index) const;

    std::vector<engine::SpritePtr> findEffectsSprites;
};
