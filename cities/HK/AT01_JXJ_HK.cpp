/*
 * Shows an element that opens the game panel once its task is triggered, and hides it again when
 * the task is completed, times out or is failed. The three endings call HideOpener before the base
 * class does its part.
 */
#include "cities/HK/AT01_JXJ_HK.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

void AT01_JXJ_HK::Describe(engine::Fields<AT01_JXJ_HK>& f) {
    f.Base<AT_IssueTask>();
    f.Field("eleTc", &AT01_JXJ_HK::eleTc);
    f.Field("tc", &AT01_JXJ_HK::tc);
}

void AT01_JXJ_HK::TriggerTask() {
    AT_TaskBase::TriggerTask();
    ::ElementContent* opener = eleTc.Get();
    if (!opener) return;
    nodesteps::SetShown(opener, true);
    opener->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        // The level is looked up at the click, so a click while there is none does nothing.
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

void AT01_JXJ_HK::HideOpener() {
    nodesteps::SetShown(eleTc, false);
}

void AT01_JXJ_HK::CompleteTask(engine::Vec3 position) {
    HideOpener();
    AT_IssueTask::CompleteTask(position);
}

void AT01_JXJ_HK::TaskTimeOut() {
    HideOpener();
    // The panel hears of the time-out before the base class ends the task.
    if (BaseGamePanel* panel = tc.Get()) panel->OnTaskTimeOut();
    AT_TaskBase::TaskTimeOut();
}

void AT01_JXJ_HK::TaskManualFail() {
    HideOpener();
    AT_TaskBase::TaskManualFail();
}

QV_COMPONENT(AT01_JXJ_HK);
