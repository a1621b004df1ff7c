/*
 * Lets a door open a game panel only while the task is running, with _isCanClickElment as the
 * gate. OnTriggerGranted opens the gate, and both CompleteTask and TaskTimeOut shut it. The
 * fountain starts hidden and is shown by a completion in time or, through InitObjecyShow, by a
 * souvenir already taken.
 */
#include "cities/SZ/SZ_AT05.h"

#include "cities/SZ/SZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void SZ_AT05::Describe(engine::Fields<SZ_AT05>& f) {
    using T = SZ_AT05;
    f.Base<AT_IssueTask>();
    f.Field("doorElment", &T::doorElment);
    f.Field("Tc05", &T::Tc05);
    f.Field("fountain", &T::fountain);
}

void SZ_AT05::OnCreate() {
    AT_IssueTask::OnCreate();
    if (::ElementContent* door = doorElment.Get())
        door->SetL_ClickAction(engine::Action::Bind(this, &SZ_AT05::Btn_Enter));
    _isCanClickElment = false;
    if (engine::Node* f = fountain.Get()) f->SetActive(false);
}

void SZ_AT05::OnTriggerGranted() {
    _isCanClickElment = true;
}

void SZ_AT05::Btn_Enter() {
    if (!_isCanClickElment) return;
    // The panel is given its task before it opens, so it already knows whom to report to.
    if (BaseGamePanel* panel = Tc05.Get()) panel->AttachTask(*this);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void SZ_AT05::CompleteTask(engine::Vec3 position) {
    // A late win (after the time-out) must not show the fountain.
    if (IsTaskOver()) return;
    _isCanClickElment = false;
    if (engine::Node* f = fountain.Get()) f->SetActive(true);
    AT_IssueTask::CompleteTask(position);
}

void SZ_AT05::TaskTimeOut() {
    // The gate shuts first, so the door is dead before the base class and then the panel handle
    // the time-out.
    _isCanClickElment = false;
    AT_IssueTask::TaskTimeOut();
    if (BaseGamePanel* panel = Tc05.Get()) panel->OnTaskTimeOut();
}

void SZ_AT05::InitObjecyShow() {
    if (engine::Node* f = fountain.Get()) f->SetActive(szsteps::SouvenirTaken(achievementID));
}

QV_COMPONENT(SZ_AT05);
