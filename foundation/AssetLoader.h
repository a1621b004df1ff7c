#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/content/ContentHandles.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"

// The game's one front to the content system: one load handle per key for
// the whole run, so a key is loaded once and every later request shares the
// handle. The cache belongs to the running engine and ends with it.
class AssetLoader {
public:
    using LoadHandlePtr = std::shared_ptr<engine::LoadHandle>;
    using SceneHandlePtr = std::shared_ptr<engine::SceneLoadHandle>;

    // T names the kind the caller expects; the cache is keyed by the key
    // alone, and the kind is tested on the result (LoadHandle::Is<T>()).
    // Blocks only for the load itself: content files are local.
    template <class T = engine::Asset>
    static LoadHandlePtr LoadAsset(std::string_view _assetName) {
        return LoadNow(_assetName);
    }
    // The cached handle, which may still be loading.
    template <class T = engine::Asset>
    static LoadHandlePtr LoadAssetAsync(std::string_view _assetName) {
        return LoadLater(_assetName);
    }

    static SceneHandlePtr LoadSceneAsync(std::string_view sceneName, engine::LoadMode mode,
                                         bool _isActiveateOnLoad, int priority);
    static std::shared_ptr<engine::AsyncOperation> UnLoadSceneAsync(const SceneHandlePtr& handle,
                                                                    bool _isAutoReleaseHandle);
    static void Release(const std::shared_ptr<engine::ContentOperation>& handle);
    // Keeps every handle: loaded content stays for the run.
    static void ReleaseAllHandles() {}

    // Every handle started so far, by key.
    static const std::map<std::string, LoadHandlePtr, std::less<>>& _cacheHandles();

private:
    static LoadHandlePtr LoadNow(std::string_view key);
    static LoadHandlePtr LoadLater(std::string_view key);
};
