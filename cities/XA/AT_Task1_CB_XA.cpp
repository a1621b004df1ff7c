/*
 * Moves the lock through its states: shown but not tappable, tappable once the request is
 * accepted, then hidden by a win or untappable again after a failure.
 */
#include "cities/XA/AT_Task1_CB_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task1_CB_XA::Describe(engine::Fields<AT_Task1_CB_XA>& f) {
    using T = AT_Task1_CB_XA;
    f.Base<AT_IssueTask>();
    f.Field("ele", &T::ele);
    f.Field("tc", &T::tc);
}

::ElementContent* AT_Task1_CB_XA::Lock() const {
    // Null when ele is unset, so callers test the result before use.
    IElmement* lock = ele.Get();
    return lock ? lock->ElementContent() : nullptr;
}

void AT_Task1_CB_XA::InitTask() {
    AT_IssueTask::InitTask();
    nodesteps::SetShown(ele, true);
    if (::ElementContent* lock = Lock()) lock->SetClickState(false);
}

void AT_Task1_CB_XA::TriggerTask() {
    AT_TaskBase::TriggerTask();
    ::ElementContent* lock = Lock();
    if (!lock) return;
    lock->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
    // Taps are enabled last, when the opening action is already in place.
    lock->SetClickState(true);
}

void AT_Task1_CB_XA::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    nodesteps::SetShown(ele, false);
}

void AT_Task1_CB_XA::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    if (::ElementContent* lock = Lock()) lock->SetClickState(false);
    // The callback is empty until something sets it, and calling an empty std::function throws.
    if (onGameFail) onGameFail();
}

QV_COMPONENT(AT_Task1_CB_XA);
