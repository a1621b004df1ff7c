#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentHandles.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/startup/LoadingSceneProgressUpdater.h"
#include "foundation/startup/SceneLoadCallBacks.h"
#include "foundation/startup/SceneTranslation.h"

class SceneLoadGaos;
class SceneProcesser;

// The built-in scene "loading": uploads the save, loads the scene named by
// the preference "LoadName" with a smoothed bar and rotating tips, and
// activates it behind the cover.
class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* kLoadNameKey = SceneTranslation::kLoadNameKey;
    static constexpr int kFirstTipID = 10000;
    static constexpr int kLastTipID = 10008;
    static constexpr float kTipTypeSeconds = 0.75f;

    static void Describe(engine::Fields<LoadingScene>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    engine::Handle<LoadingSceneProgressUpdater> _progressUpdater;
    engine::Handle<SceneLoadGaos> _gaos;
    engine::Handle<SceneProcesser> _sceneProcesser;
    std::string _toLoadSceneName;
    engine::Handle<engine::Text> tipsTex;
    float duration = 3;
    std::vector<std::string> tipStrs;
    int nowTipIndex = -1;
    engine::Tween tipTween;
    engine::Tween txtTween;

private:
    SceneLoadGaos* Gaos();
    SceneProcesser* Processer();
    SceneLoadCallBacks Callbacks();
    void StartLoad(const std::string& sceneName);
    void StartTips();
    void ShowTip();
    void OnSceneLoadUpdate(float process);
    void OnSceneLoadSuccess(const std::shared_ptr<engine::SceneLoadHandle>& handle);
    void OnSceneLoadFailure();

    // The hall is loaded once in place of a target that cannot be loaded.
    bool fellBack_ = false;
};
