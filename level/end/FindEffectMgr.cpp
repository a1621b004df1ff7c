/*
 * Hands out pictures from an authored list by index; a negative or too large index gives null,
 * which callers must handle.
 */
#include "level/end/FindEffectMgr.h"

#include "engine/content/ComponentTypes.h"

void FindEffectMgr::Describe(engine::Fields<FindEffectMgr>& f) {
    f.Field("findEffectsSprites", &FindEffectMgr::findEffectsSprites);
}

engine::SpritePtr FindEffectMgr::GetSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(findEffectsSprites.size())) return nullptr;
    return findEffectsSprites[static_cast<size_t>(index)];
}

QV_COMPONENT(FindEffectMgr);
