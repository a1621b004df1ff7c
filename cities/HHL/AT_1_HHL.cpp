/*
 * Connects a giver's task with its ring panel: trigger and time-out run the base step first and
 * then notify tc, while OpenGame only shows the panel. An unset tc is skipped.
 */
#include "cities/HHL/AT_1_HHL.h"

#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_1_HHL::Describe(engine::Fields<AT_1_HHL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("tc", &AT_1_HHL::tc);
    f.Method("OpenGame", &AT_1_HHL::OpenGame);
}

void AT_1_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (BaseGamePanel* panel = tc.Get()) panel->OnTaskArmed(*this);
}

void AT_1_HHL::TaskTimeOut() {
    AT_TaskBase::TaskTimeOut();
    if (BaseGamePanel* panel = tc.Get()) panel->OnTaskTimeOut();
}

void AT_1_HHL::OpenGame() {
    hhlsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_1_HHL);
