/*
 * Follows one asynchronous scene load per object and reports it through callbacks.
 * ProcessSceneLoad picks the real target and starts the load, FollowSceneLoad stores the handle
 * and callbacks, and OnUpdate then polls them each frame until the load ends.
 */
#include "foundation/startup/SceneProcesser.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"

void SceneProcesser::SetGuidePresenceSource(std::function<bool()> source) {
    guidePresence_ = std::move(source);
}

void SceneProcesser::SetFirstCityPendingSource(std::function<bool()> source) {
    firstCityPending_ = std::move(source);
}

bool SceneProcesser::IsGuidePresent() {
    return guidePresence_ && guidePresence_();
}

std::string SceneProcesser::RedirectedScene(std::string_view sceneName) {
    if (!IsGuidePresent()) return std::string(sceneName);
    // Asked only while the guide is present; both tests must hold for city 0 to replace the
    // requested scene.
    if (firstCityPending_ && firstCityPending_()) return LevelNameDic::GetCityShortName4ID(0);
    return std::string(sceneName);
}

void SceneProcesser::ProcessSceneLoad(std::string sceneName, SceneLoadCallBacks callbacks) {
    _showProcess = 0;
    sceneName = RedirectedScene(sceneName);
    FollowSceneLoad(
        AssetLoader::LoadSceneAsync(sceneName, engine::LoadMode::Single, false, kScenePriority),
        std::move(callbacks));
}

void SceneProcesser::FollowSceneLoad(std::shared_ptr<engine::SceneLoadHandle> handle,
                                     SceneLoadCallBacks callbacks) {
    _showProcess = 0;
    _sceneLoadCallBacks = std::move(callbacks);
    _sceneLoadHandle = std::move(handle);
    _startProcess = true;
}

void SceneProcesser::OnUpdate() {
    if (!_startProcess || !_sceneLoadHandle || !_sceneLoadHandle->IsValid() || !_sceneLoadCallBacks)
        return;
    // Copies: a callback may start the next load, replacing both.
    auto handle = _sceneLoadHandle;
    SceneLoadCallBacks callbacks = *_sceneLoadCallBacks;
    // Completion is not looked at until the shown value has caught up. For a load already at 1.0
    // that takes 46 frames: 45 steps give 0.99, the 46th gives 1.012, so the last report can lie
    // slightly above the real progress.
    if (handle->Percent() > _showProcess) {
        _showProcess += kProgressStep;
        if (callbacks.EOnSceneLoadUpdate()) callbacks.EOnSceneLoadUpdate()(_showProcess);
        return;
    }
    if (!handle->IsDone()) return;
    // Cleared before the callbacks run, since one of them may call FollowSceneLoad, which sets it
    // again for the next load.
    _startProcess = false;
    if (handle->Succeeded()) {
        if (callbacks.EOnSceneLoadSuccess()) callbacks.EOnSceneLoadSuccess()(handle);
    } else if (callbacks.EOnSceneLoadFailure()) {
        callbacks.EOnSceneLoadFailure()();
    }
}

QV_COMPONENT(SceneProcesser);
