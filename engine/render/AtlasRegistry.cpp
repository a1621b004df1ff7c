/*
 * Keeps sprite atlases in a map under the key each one reports, and looks them up by string_view.
 */
#include "engine/render/AtlasRegistry.h"

#include "engine/core/Log.h"

namespace engine {

void AtlasRegistry::Register(SpriteAtlasPtr atlas) {
    if (!atlas) return;
    // Copied out first, because the move below leaves atlas empty.
    std::string key = atlas->Key();
    atlases_[std::move(key)] = std::move(atlas);
}

SpriteAtlasPtr AtlasRegistry::Load(std::string_view key) const {
    auto it = atlases_.find(key);
    if (it != atlases_.end()) return it->second;
    Log::Error("sprite atlas \"" + std::string(key) + "\" is not loaded");
    return nullptr;
}

bool AtlasRegistry::Has(std::string_view key) const {
    return atlases_.find(key) != atlases_.end();
}

}  // namespace engine
