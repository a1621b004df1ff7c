/*
 * Fills UI images with icons from city atlases. A setter per icon kind splits an absolute id into
 * a city and a number within it; LoadSpriteAsync then loads that city's atlas and, on completion,
 * assigns the sprite through a cache shared by all requests.
 */
#include "foundation/SrpiteLoadAsyncExtension.h"

#include <string>

#include "engine/content/BuiltInAssets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"

namespace {

struct SpriteCache final : engine::EngineService {
    std::map<std::string, engine::SpritePtr, std::less<>> sprites;
};

// Replaces only the first "{0}"; a pattern without one comes back unchanged.
std::string Format(std::string_view pattern, int n) {
    std::string out(pattern);
    if (size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(n));
    return out;
}

}  // namespace

std::map<std::string, engine::SpritePtr, std::less<>>& SrpiteLoadAsyncExtension::_dic_AllSprites() {
    return engine::Engine::Get().Service<SpriteCache>().sprites;
}

void SrpiteLoadAsyncExtension::SetIconAsync(engine::Image* img, int itemID, int perCity,
                                            const char* pattern) {
    // A negative id has no city; it must not be taken for the first one.
    if (itemID < 0) {
        engine::Log::Error("图标ID无效:" + std::to_string(itemID));
        return;
    }
    // With 15 per city, souvenir 17 gives sprite "2_m_160" of city 1.
    LoadSpriteAsync(img, Format(pattern, itemID % perCity),
                    LevelNameDic::GetCityShortName4ID(itemID / perCity));
}

void SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(engine::Image* img, int _itemID) {
    SetIconAsync(img, _itemID, 15, _atlas_HallLevel_Souvenir);
}

void SrpiteLoadAsyncExtension::SetTaskHeadSpriteAsync(engine::Image* img, int _itemID) {
    SetIconAsync(img, _itemID, 15, _atlas_HallLevel_TaskHead);
}

void SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(engine::Image* img, int _itemID) {
    SetIconAsync(img, _itemID, 8, _atlas_HallLevel_Specialty);
}

void SrpiteLoadAsyncExtension::LoadSpriteAsync(engine::Image* img, std::string_view _assetName,
                                               std::string_view _cityName) {
    if (!img) return;
    const std::string atlasKey = std::string(_atlas_HallLevel_City) + std::string(_cityName);
    std::string cacheKey = atlasKey + std::string(_assetName);
    auto handle = AssetLoader::LoadAssetAsync<engine::AtlasAsset>(atlasKey);
    if (!handle) {
        // A load that cannot start clears the override, while one that fails later leaves the
        // image as it was.
        img->SetOverrideSprite(nullptr);
        return;
    }
    // The image may be gone before the atlas arrives, so the callback holds a handle to it. The
    // strings are owned copies because the views may not outlive this call.
    handle->OnCompleted([target = engine::Handle<engine::Image>(img),
                         cacheKey = std::move(cacheKey),
                         name = std::string(_assetName)](engine::LoadHandle& h) {
        if (!h.Succeeded()) return;
        auto atlas = h.As<engine::AtlasAsset>();
        if (!atlas) return;
        auto& sprites = _dic_AllSprites();
        auto it = sprites.find(cacheKey);
        // The cache saves only the lookup inside the atlas; the atlas itself is requested each
        // time.
        if (it == sprites.end()) it = sprites.emplace(cacheKey, atlas->GetSprite(name)).first;
        if (engine::Image* image = target.Get()) image->SetOverrideSprite(it->second);
    });
}
