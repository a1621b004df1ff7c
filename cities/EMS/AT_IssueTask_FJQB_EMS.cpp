/*
 * Switches a scene between a puzzle still to be solved and a compartment that slides open.
 * isComplete picks the look: it starts true, InitTask clears it, and TaskGot sets it again once
 * the souvenir is taken. While it is false, a tap on the element opens the game panel, until
 * CompleteTask sets isTaskOver. MoveLattice does the sliding for the start, the reset and the
 * switch alike.
 */
#include "cities/EMS/AT_IssueTask_FJQB_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"

using engine::Log;

void AT_IssueTask_FJQB_EMS::Describe(engine::Fields<AT_IssueTask_FJQB_EMS>& f) {
    using T = AT_IssueTask_FJQB_EMS;
    f.Base<AT_TaskBase>();
    f.Field("elementContent", &T::elementContent);
    f.Field("lattice", &T::lattice);
    f.Field("latticeSwitch", &T::latticeSwitch);
}

void AT_IssueTask_FJQB_EMS::OnStart() {
    AT_TaskBase::OnStart();
    if (::ElementContent* e = elementContent.Get())
        e->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_FJQB_EMS::ClickElement));
    else
        Log::Error("AT_IssueTask_FJQB_EMS: 没有设置打开面板的元素");
    // The finished look, unless the level has already started the slot as
    // unfinished (InitTask, which may come first, closes it).
    if (isComplete) OpenDarkLattice();
}

void AT_IssueTask_FJQB_EMS::ClickElement() {
    if (isComplete || isTaskOver) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_FJQB_EMS::InitTask() {
    AT_TaskBase::InitTask();
    // Cleared before MoveLattice(false) below, which would turn the switch box on if the task
    // still counted as complete.
    isComplete = false;
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(true);
    engine::Node* slider = lattice.Get();
    if (engine::Node* box = slider ? slider->Parent() : nullptr) box->SetActive(false);
    MoveLattice(false);
}

void AT_IssueTask_FJQB_EMS::OpenDarkLattice() {
    if (::ElementContent* e = elementContent.Get()) e->GetNode()->SetActive(false);
    engine::Node* slider = lattice.Get();
    if (engine::Node* box = slider ? slider->Parent() : nullptr) box->SetActive(true);
    MoveLattice(true);
}

void AT_IssueTask_FJQB_EMS::SetSwitchBox(bool on) {
    if (::ElementContent* s = latticeSwitch.Get()) s->SetBoxState(on);
}

void AT_IssueTask_FJQB_EMS::MoveLattice(bool isUP) {
    isOpen = isUP;
    if (engine::Node* slider = lattice.Get()) {
        // A toggle during a slide must end the running tween first, or two tweens would pull the
        // same node to different heights.
        engine::tween::KillTweens(slider);
        engine::tween::LocalMoveY(slider, isUP ? kOpenHeight : 0.0f, kSlideSeconds);
    }
    // Opening before the souvenir is taken turns the switch off, and TaskGot turns it on later.
    // Opening or closing after that never turns it off.
    if (isUP && !isComplete) SetSwitchBox(false);
    if (!isUP && isComplete) SetSwitchBox(true);
}

void AT_IssueTask_FJQB_EMS::CompleteTask() {
    // Sets the flag without calling the base's version.
    isTaskOver = true;
}

void AT_IssueTask_FJQB_EMS::TaskGot() {
    // The base takes the souvenir once; the switch is bound only by that taking.
    const bool takenBefore = isTaskGet;
    AT_TaskBase::TaskGot();
    // Stops on a repeated call, and also when the base call left the souvenir untaken.
    if (takenBefore || !isTaskGet) return;
    isComplete = true;
    SetSwitchBox(true);
    if (::ElementContent* s = latticeSwitch.Get())
        s->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_FJQB_EMS::ToggleLattice));
}

QV_COMPONENT(AT_IssueTask_FJQB_EMS);
