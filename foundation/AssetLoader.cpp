/*
 * Serves asset loads from a per-engine map of handles and passes scene loads straight to the
 * content system. LoadNow and LoadLater both look in the map through Cached first, and store a new
 * handle under the key when that finds nothing usable.
 */
#include "foundation/AssetLoader.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

// Per engine: handles of one engine's content system mean nothing to the next.
struct AssetLoaderCache final : engine::EngineService {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, AssetLoader::LoadHandlePtr, std::less<>> handles;
};

AssetLoaderCache& Cache() {
    return engine::Engine::Get().Service<AssetLoaderCache>();
}

// A handle a caller released has lost its result; a later request for the
// key starts over instead of being handed an empty handle.
AssetLoader::LoadHandlePtr Cached(std::string_view key) {
    auto& handles = Cache().handles;
    auto it = handles.find(key);
    if (it == handles.end() || !it->second || !it->second->IsValid()) return nullptr;
    return it->second;
}

}  // namespace

AssetLoader::LoadHandlePtr AssetLoader::LoadNow(std::string_view key) {
    if (LoadHandlePtr h = Cached(key)) {
        // An earlier LoadLater may have left this handle unfinished, and callers of LoadNow expect
        // a finished one.
        if (!h->IsDone()) h->WaitForCompletion();
        return h;
    }
    LoadHandlePtr h = engine::Content().Load(std::string(key));
    // Overwrites a released handle still stored under the key.
    Cache().handles[std::string(key)] = h;
    return h;
}

AssetLoader::LoadHandlePtr AssetLoader::LoadLater(std::string_view key) {
    if (LoadHandlePtr h = Cached(key)) return h;
    LoadHandlePtr h = engine::Content().LoadAsync(std::string(key));
    Cache().handles[std::string(key)] = h;
    return h;
}

AssetLoader::SceneHandlePtr AssetLoader::LoadSceneAsync(std::string_view sceneName,
                                                        engine::LoadMode mode,
                                                        bool _isActiveateOnLoad, int priority) {
    engine::Log::Info(std::string(sceneName));
    // Scene handles are not cached: each call starts its own load, and the caller must keep the
    // handle to unload the scene.
    return engine::Content().LoadSceneAsync(std::string(sceneName), mode, _isActiveateOnLoad,
                                            priority);
}

std::shared_ptr<engine::AsyncOperation> AssetLoader::UnLoadSceneAsync(const SceneHandlePtr& handle,
                                                                      bool _isAutoReleaseHandle) {
    return engine::Content().UnloadSceneAsync(handle, _isAutoReleaseHandle);
}

// Leaves the map alone; the stale entry stays until its key is requested again, when Cached passes
// over it.
void AssetLoader::Release(const std::shared_ptr<engine::ContentOperation>& handle) {
    engine::ContentSystem::Release(handle);
}

const std::map<std::string, AssetLoader::LoadHandlePtr, std::less<>>& AssetLoader::_cacheHandles() {
    return Cache().handles;
}
