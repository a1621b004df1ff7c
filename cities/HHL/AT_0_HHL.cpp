/*
 * Ties a giver's task to its game panel: the scene calls OpenGame to show the panel, while the
 * task's trigger and time-out are passed on to game0. Without a panel set, only the base task
 * steps run.
 */
#include "cities/HHL/AT_0_HHL.h"

#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_0_HHL::Describe(engine::Fields<AT_0_HHL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("game0", &AT_0_HHL::game0);
    f.Method("OpenGame", &AT_0_HHL::OpenGame);
}

void AT_0_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (BaseGamePanel* panel = game0.Get()) panel->OnTaskArmed(*this);
}

void AT_0_HHL::TaskTimeOut() {
    AT_TaskBase::TaskTimeOut();
    if (BaseGamePanel* panel = game0.Get()) panel->OnTaskTimeOut();
}

void AT_0_HHL::OpenGame() {
    hhlsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_0_HHL);
