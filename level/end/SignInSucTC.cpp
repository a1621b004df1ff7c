/*
 * Shows a small pop-up whose button returns to the hall. isCanClick is raised on opening and
 * lowered by the first press.
 */
#include "level/end/SignInSucTC.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"

void SignInSucTC::Describe(engine::Fields<SignInSucTC>& f) {
    f.Field("main", &SignInSucTC::main).OrFind("main");
    f.Field("zhezhao", &SignInSucTC::zhezhao).OrFind("zhezhao");
    f.Method("Z_BtnClick_BackHome", &SignInSucTC::Z_BtnClick_BackHome);
}

void SignInSucTC::OnCreate() {
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SignInSucTC::Z_BtnClick_OpenWindow() {
    isCanClick = true;
    popup::SetShown(zhezhao, true);
    popup::PopIn(main);
}

void SignInSucTC::Z_BtnClick_BackHome() {
    // Leaving may not be instant, so further presses are ignored until the window is opened again.
    if (!isCanClick) return;
    isCanClick = false;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}

bool SignInSucTC::IsOpen() const {
    return popup::IsShown(main);
}

QV_COMPONENT(SignInSucTC);
