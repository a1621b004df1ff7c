/*
 * Asks for confirmation before the player goes back to the hall. Opening shows zhezhao and pops
 * the panel in; declining shrinks the panel and hides zhezhao only when that has finished. IsOpen
 * reads zhezhao, so the window still counts as open while it shrinks.
 */
#include "level/end/SingIn_SureBackTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"

void SingIn_SureBackTC::Describe(engine::Fields<SingIn_SureBackTC>& f) {
    f.Field("main", &SingIn_SureBackTC::main).OrFind("main");
    f.Field("zhezhao", &SingIn_SureBackTC::zhezhao).OrFind("zhezhao");
    f.Method("OpenWindow", &SingIn_SureBackTC::OpenWindow);
    f.Method("Z_BtnClick_CloseWindow", &SingIn_SureBackTC::Z_BtnClick_CloseWindow);
    f.Method("Z_BtnClick_BackHome", &SingIn_SureBackTC::Z_BtnClick_BackHome);
}

namespace tw = engine::tween;

void SingIn_SureBackTC::OnCreate() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SingIn_SureBackTC::OpenWindow() {
    popup::SetShown(zhezhao, true);
    popup::PopIn(main);
}

void SingIn_SureBackTC::Z_BtnClick_CloseWindow() {
    engine::Node* panel = main.Get();
    // With no panel there is no tween whose completion could hide zhezhao, so it is hidden
    // directly.
    if (!panel) {
        popup::SetShown(zhezhao, false);
        return;
    }
    // A tween still running on the panel would compete with the shrink for its scale.
    tw::KillTweens(panel);
    tw::ScaleTo(panel, 0.0f, 0.2f).OnComplete(engine::Guard(this, [this] {
        popup::SetShown(zhezhao, false);
    }));
}

void SingIn_SureBackTC::Z_BtnClick_BackHome() {
    // Nothing resets leaving_, so further taps are ignored.
    if (leaving_) return;
    leaving_ = true;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}

bool SingIn_SureBackTC::IsOpen() const {
    return popup::IsShown(zhezhao);
}

QV_COMPONENT(SingIn_SureBackTC);
