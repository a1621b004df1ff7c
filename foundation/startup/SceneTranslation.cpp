/*
 * Hands a scene change over to the loading scene, leaving the target's name in the preferences.
 */
#include "foundation/startup/SceneTranslation.h"

#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "foundation/AssetLoader.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"

void SceneTranslation::LoadScene(std::string_view sceneName) {
    AssetLoader::ReleaseAllHandles();
    engine::SceneManager& scenes = engine::Engine::Get().Scenes();
    if (!scenes.CanLoad(kLoadingScene)) {
        PXUtils::ELog("加载场景失败");
        return;
    }
    // Written only once the loading scene is known to be loadable, so a refused change keeps the
    // earlier name and the music.
    engine::Preferences::Instance().SetString(kLoadNameKey, sceneName);
    scenes.LoadScene(kLoadingScene, engine::LoadMode::Single);
    AudioSourceManager::Instance()->StopBg();
}
