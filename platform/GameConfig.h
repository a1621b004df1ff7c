#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/MonoSingleton.h"
#include "foundation/startup/AssetUpdaterView.h"

// The game's root object in the "App" scene: applies the run-time settings
// once, survives every scene change, and on the first frame of "App" hands
// the enter button and the progress view to the SDK bridge, which runs the
// start-up flows. The end of the flows raises OnSDKFlowCompleted.
class GameConfig : public MonoSingleton<GameConfig> {
public:
    // Logging is on unless the root object turns it off, in every build:
    // what a run logs and dumps never hangs on the build type.
    static constexpr bool kDefaultDebug = true;
    static constexpr int kTargetFrameRate = 60;
    static constexpr const char* kEnterButtonPath = "AppBg/Btns/_Btn_EnterGame";
    static constexpr const char* kUpdaterViewPath = "AppBg/AssetCheckerMediation/CheckUpdaterView";

    static void Describe(engine::Fields<GameConfig>& f);

    // Before every other creation hook of the scene: the log switch and the
    // audio root must be in place when the others run.
    int CreationOrder() const override { return -100; }
    void OnCreate() override;
    void OnStart() override;

    bool IsRunInBackground() const { return m_IsRunInBackground; }
    void SetIsRunInBackground(bool on);
    bool IsOnDebug() const { return m_IsOnDebug; }
    void SetIsOnDebug(bool on);
    bool OnMultyTouch() const { return m_isOnMultyTouch; }
    void SetOnMultyTouch(bool on);

    // The end-of-chain handler handed to the SDK bridge.
    void OnSDKFlowEnd();

    bool m_IsRunInBackground = true;
    bool m_IsOnDebug = kDefaultDebug;
    bool m_isOnMultyTouch = false;
    engine::Handle<engine::Button> btn_EnterGame;
    engine::Callback<> OnSDKFlowCompleted;
    engine::Handle<AssetUpdaterView> view;
};
