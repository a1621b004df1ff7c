/*
 * Leads the guessing game from the giver's tap to its end. The first tap claims a slot, triggers
 * the task and prepares the window; later taps only open it again. CompleteTask raises
 * _isTaskCompleted, which CheckingIsCanCloseTC compares with isTaskGet, and a time-out is passed
 * on to the window.
 */
#include "cities/SZ/SZ_AT02.h"

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_OverlayWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void SZ_AT02::Describe(engine::Fields<SZ_AT02>& f) {
    using T = SZ_AT02;
    f.Base<AT_PanelGameTask>();
    f.Field("_doorEntry", &T::_doorEntry);
    f.Field("ChooseValuePanel", &T::ChooseValuePanel);
    f.Field("Tc02", &T::gamePanel);
}

SZ_AT02::SZ_AT02() {
    // Done and the souvenir not taken: panel 2 stays shut, as long as it waits.
    refusedSouvenir = RefusedSouvenir::Holds;
}

void SZ_AT02::OnCreate() {
    AT_PanelGameTask::OnCreate();
    if (::ElementContent* door = _doorEntry.Get())
        door->AddL_ClickAction(engine::Action::Bind(this, &SZ_AT02::Btn_OpenTheDoor));
    _isTaskCompleted = false;
}

void SZ_AT02::Btn_OpenTheDoor() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kViewGameID);
}

void SZ_AT02::ClickTriggerEle() {
    // The giver's mark turns to the reward a moment after the end; a tap
    // meanwhile must not open the window again.
    if (isChatAni || IsTaskOver()) return;
    SZ_OverlayWindow* window = ChooseValuePanel.Get();
    if (!isTaskTrigger) {
        // A refused claim leaves the task untriggered, so the next tap tries again.
        if (!ClaimTriggerSlot()) return;
        TriggerTask();
        if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
        isTriggerTask = true;
        if (window) window->InitPanel(*this);
    }
    if (!window) {
        engine::Log::Error("SZ_AT02: 没有设置猜数窗口");
        return;
    }
    window->OpenPanel();
    // The giver stays untappable until SetTriggerState(true) is called.
    SetTriggerState(false);
}

void SZ_AT02::SetTriggerState(bool turn) {
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    if (::ElementContent* icon = giver->TaskIconElement()) icon->SetBoxState(turn);
    if (::ElementContent* own = giver->ElementContent()) own->SetBoxState(turn);
}

void SZ_AT02::TaskFailureDotings() {
    // Runs only when the player gives up; a retry goes through ClickTriggerEle, which prepares the
    // window anew.
    szsteps::LoseAndRestart(*this, kFailTextID, engine::Guard(this, [this] {
        if (SZ_OverlayWindow* window = ChooseValuePanel.Get()) window->ClosePanel();
    }));
}

void SZ_AT02::CompleteTask(engine::Vec3 position) {
    // Read before the base call, which may end the task. A completion that comes after a failure
    // must not set the flag: with isTaskGet false the two would differ and panel 2 could not
    // close.
    const bool took = !IsTaskOver();
    AT_PanelGameTask::CompleteTask(position);
    if (took) _isTaskCompleted = true;
}

void SZ_AT02::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    if (SZ_OverlayWindow* window = ChooseValuePanel.Get()) window->OnTaskTimeOut();
}

QV_COMPONENT(SZ_AT02);
