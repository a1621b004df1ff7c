/*
 * Runs a chest that stays shut until its lock panel is solved. OnStart gives the level a handler
 * that restores the look of a finished slot, and binds the chest's tap to OpenLock. OpenBaoXiang
 * is the other way to the opened state, and both ways end with the tap box switched off.
 */
#include "cities/DH/AT_TaskBase_SFGX_DH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_SFGX_DH::Describe(engine::Fields<AT_TaskBase_SFGX_DH>& f) {
    using T = AT_TaskBase_SFGX_DH;
    f.Base<AT_TaskBase>();
    f.Field("elementContent_baoxiang", &T::elementContent_baoxiang);
    f.Field("baoxiang", &T::baoxiang);
}

using engine::Log;

void AT_TaskBase_SFGX_DH::OnStart() {
    AT_TaskBase::OnStart();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        // The finished check runs when the level calls this handler, not during OnStart, so the
        // level is looked up again inside it.
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* l = LevelSceneMananger::Instance();
            if (!l || !l->BaseIDGetAchieveIsComplete(kSlot)) return;
            ShowLook(0, false);
            ShowLook(1, false);
            ShowLook(2, true);
            SetChestBox(false);
        }));
    }
    ::ElementContent* chest =
        elementContent_baoxiang.empty() ? nullptr : elementContent_baoxiang[0].Get();
    if (chest)
        chest->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_SFGX_DH::OpenLock));
    else
        Log::Error("AT_TaskBase_SFGX_DH: 没有设置宝箱点击区域");
}

void AT_TaskBase_SFGX_DH::OpenLock() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kLockGameID);
}

void AT_TaskBase_SFGX_DH::OpenBaoXiang() {
    // The souvenir may be unset; the chest still changes its look and stops taking taps.
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
    ShowLook(0, false);
    ShowLook(1, true);
    ShowLook(2, true);
    // The open chest would open the solved lock again (and its skip would
    // pop the souvenir once more); the souvenir is the tap target now.
    SetChestBox(false);
}

void AT_TaskBase_SFGX_DH::ShowLook(int look, bool shown) {
    // The index is tested before the element is read. With only two looks set, look 2 is logged
    // and skipped while 0 and 1 still switch.
    if (look < 0 || static_cast<size_t>(look) >= baoxiang.size() || !baoxiang[look].Get()) {
        Log::Error("AT_TaskBase_SFGX_DH: 没有设置宝箱 " + std::to_string(look));
        return;
    }
    baoxiang[look]->SetActive(shown);
}

void AT_TaskBase_SFGX_DH::SetChestBox(bool on) {
    if (!elementContent_baoxiang.empty())
        if (::ElementContent* chest = elementContent_baoxiang[0].Get()) chest->SetBoxState(on);
}

QV_COMPONENT(AT_TaskBase_SFGX_DH);
