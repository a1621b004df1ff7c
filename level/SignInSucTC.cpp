/*
 * Shows a window that grows in from nothing and whose button takes the player home once per
 * opening.
 */
#include "level/SignInSucTC.h"

#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

namespace tw = engine::tween;

void SignInSucTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SignInSucTC::Z_BtnClick_OpenWindow() {
    isCanClick = true;
    popup::SetShown(zhezhao, true);
    if (engine::Node* panel = main.Get()) {
        panel->SetActive(true);
        // A scale tween left from an earlier opening would compete with the new one, so it goes
        // before the scale is reset to zero and grown to 1 in 0.2 seconds.
        tw::KillTweens(panel);
        panel->SetLocalScale({0, 0, 0});
        tw::ScaleTo(panel, 1.0f, 0.2f);
    }
}

void SignInSucTC::Z_BtnClick_BackHome() {
    if (!isCanClick) return;
    isCanClick = false;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}

bool SignInSucTC::IsOpen() const {
    return popup::IsShown(main);
}
