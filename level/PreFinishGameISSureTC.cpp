/*
 * Shows one window in two layouts that share main and zhezhao. The int overload offers obj_Get,
 * whose path ends in PreFinishGame; the other shows the caller's text with obj_Sure and obj_Back
 * and holds an action until it is confirmed.
 */
#include "level/PreFinishGameISSureTC.h"

#include "data/CFGMananger.h"
#include "foundation/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void PreFinishGameISSureTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    // Both parts start hidden, so IsOpen answers false until an OpenWindow call.
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void PreFinishGameISSureTC::OpenWindow(int) {
    if (engine::Text* t = txt_Get.Get())
        if (CFGMananger* cfg = CFGMananger::Instance()) cfg->SetDynamicText(t, 20028);
    popup::SetShown(obj_Get, true);
    popup::SetShown(obj_Sure, false);
    popup::SetShown(obj_Back, false);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

void PreFinishGameISSureTC::OpenWindow(std::function<void()> action, std::string str) {
    if (engine::Text* t = txt_Get.Get()) t->SetText(std::move(str));
    popup::SetShown(obj_Get, false);
    popup::SetShown(obj_Sure, true);
    popup::SetShown(obj_Back, true);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
    // The action is only stored here; opening the window runs nothing.
    pendingClose_ = std::move(action);
}

void PreFinishGameISSureTC::Z_BtnCLick_ShouHuo() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    AudioSourceManager::Instance()->PlaClickAudioClip();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PreFinishGame();
}

void PreFinishGameISSureTC::Z_BtnClick_CloseWindow() {
    AudioSourceManager::Instance()->PlaClickAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void PreFinishGameISSureTC::Z_BtnClick_Sure() {
    // Confirming hands the stored action to closeAction, which CloseWindow runs.
    // Z_BtnClick_CloseWindow alone only hides the window.
    closeAction = pendingClose_;
    CloseWindow();
}

void PreFinishGameISSureTC::CloseWindow() {
    Z_BtnClick_CloseWindow();
    if (closeAction) {
        // Calling a local copy lets the action reassign closeAction without destroying the
        // function that is still running. The window is already hidden by then, so the action may
        // open it again.
        auto cb = closeAction;
        cb();
    }
}

bool PreFinishGameISSureTC::IsOpen() const {
    return popup::IsShown(main);
}
