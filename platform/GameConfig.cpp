/*
 * Carries the stored settings to the engine at creation, then starts the SDK start-up chain on the
 * first frame. Only the instance that MonoSingleton holds does either; a duplicate stops at the
 * check in both hooks. Control comes back through OnSDKFlowEnd, which tells the listeners of
 * OnSDKFlowCompleted.
 */
#include "platform/GameConfig.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "platform/SDKMananger.h"

void GameConfig::Describe(engine::Fields<GameConfig>& f) {
    f.Field("m_IsRunInBackground", &GameConfig::m_IsRunInBackground);
    f.Field("m_IsOnDebug", &GameConfig::m_IsOnDebug);
    f.Field("m_isOnMultyTouch", &GameConfig::m_isOnMultyTouch);
}

using engine::Log;

namespace {

// An object of the active scene by path from its root, inactive ones
// included: the progress view has hidden itself by the first frame.
engine::Node* FindInScene(engine::Scene* scene, std::string_view path) {
    // The text before the first slash names the root and the rest is looked up below it:
    // "AppBg/Btns/_Btn_EnterGame" finds the root "AppBg", then "Btns/_Btn_EnterGame". A path
    // without a slash is the root itself.
    size_t slash = path.find('/');
    engine::Node* root = scene->FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

}  // namespace

void GameConfig::OnCreate() {
    MonoSingleton::OnCreate();
    if (Instance() != this) return;
    AudioSourceManager::RegisterGameRoot(GetNode());
    engine::Application::SetKeepScreenOn(true);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // Each setter is given its own field: the value is already stored, and the call is what
    // carries it to the engine.
    SetIsRunInBackground(m_IsRunInBackground);
    SetIsOnDebug(m_IsOnDebug);
    SetOnMultyTouch(m_isOnMultyTouch);
    engine::MarkPersistent(GetNode());
}

void GameConfig::SetIsRunInBackground(bool on) {
    m_IsRunInBackground = on;
    engine::Application::SetRunInBackground(on);
}

void GameConfig::SetIsOnDebug(bool on) {
    m_IsOnDebug = on;
    engine::Application::SetLoggerEnabled(on);
}

// The switch is kept in two places, application and input, and both must change together.
void GameConfig::SetOnMultyTouch(bool on) {
    m_isOnMultyTouch = on;
    engine::Application::SetMultiTouchEnabled(on);
    engine::Input::SetMultiTouchEnabled(on);
}

void GameConfig::OnStart() {
    // A duplicate root applies nothing and starts nothing.
    if (Instance() != this) return;
    engine::Scene* active = engine::Engine::Get().Scenes().ActiveScene();
    // The object outlives its scene, so the start-up chain is tied to the one scene that has the
    // button and the progress view.
    if (!active || active->Name() != LevelNameDic::GetCityShortName4ID(-6)) return;

    engine::Node* btn = FindInScene(active, kEnterButtonPath);
    if (btn) {
        btn_EnterGame = btn->GetComponent<engine::Button>();
        // Hidden here so that the player cannot enter before the login flow shows it.
        PXUtils::Hide(btn);
    }
    if (engine::Node* v = FindInScene(active, kUpdaterViewPath))
        view = v->GetComponent<AssetUpdaterView>();
    // A missing button is logged but does not stop the chain, which then starts with a null
    // button.
    if (!btn_EnterGame)
        Log::Error("GameConfig: 找不到进入游戏按钮 " + std::string(kEnterButtonPath));

    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) {
        Log::Error("GameConfig: 没有SDKMananger，无法开始启动流程");
        return;
    }
    // The progress callback holds this handle rather than a raw pointer, and looks the view up at
    // each report, since the view may be gone by then.
    engine::Handle<AssetUpdaterView> progress(view);
    sdk->OnStart(btn_EnterGame.Get(), engine::Guard(this, [this] { OnSDKFlowEnd(); }),
                 [progress](float p, std::string info) {
                     if (AssetUpdaterView* v = progress.Get()) v->OnUpdate(p, info);
                 });
}

void GameConfig::OnSDKFlowEnd() {
    Log::Info("检测更新 没有更新 进入场景！");
    OnSDKFlowCompleted.Invoke();
}

QV_COMPONENT(GameConfig);
