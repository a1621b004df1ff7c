#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// Atlases by key, per engine. The content system registers what it loads;
// code and tests register atlases directly.
class AtlasRegistry : public EngineService {
public:
    static AtlasRegistry& Get() { return Engine::Get().Service<AtlasRegistry>(); }

    // Replaces an atlas of the same key. A null atlas is ignored.
    void Register(SpriteAtlasPtr atlas);
    // nullptr and a log line for an unknown key.
    SpriteAtlasPtr Load(std::string_view key) const;
    bool Has(std::string_view key) const;

private:
    std::map<std::string, SpriteAtlasPtr, std::less<>> atlases_;
};

}  // namespace engine
