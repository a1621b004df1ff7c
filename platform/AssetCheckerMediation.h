#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/startup/AssetChecker.h"

// Wires the content check into the start-up: starts it when the start-up
// flows end, sets the content address and label, asks before downloading,
// and enters the game once the configuration and texts are loaded. A failed
// check, download or configuration load asks the player to retry or quit.
class AssetCheckerMediation : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AssetCheckerMediation>& f);

    void OnStart() override;
    void OnDestroy() override;

    void OnAssetCheckStart();
    void OnAssetCheckReStart();
    void OnAssetCheckCompleted(const std::string& _downloadsize);
    void OnAssetDownLoadReStart();
    void OnEnterGame();
    engine::Routine EnterGameInumerator();
    void QuitGame();

    engine::Handle<AssetChecker> _assetChecker;

private:
    // The retry-or-quit box: "重试" runs `retry`, "退出" quits.
    void ShowRetryBox(const std::string& content, std::function<void()> retry);
    void Unsubscribe();

    struct Subscription {
        engine::Callback<>::Id flowEnd = 0, start = 0, reStart = 0, downLoadCompleted = 0,
                               downLoadReStart = 0;
        engine::Callback<std::string>::Id completed = 0;
    } subs_;
    bool entering_ = false;
};
