/*
 * Starts a task that has no bubble, from its giver or from a button that also closes the hotel
 * window and opens a panel. isTriggerTask is set on a granted start and cleared on completion or
 * failure.
 */
#include "cities/HB/AT_IssueTask_SC_HB.h"

#include "cities/HB/Game6_FGJX_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_SC_HB::Describe(engine::Fields<AT_IssueTask_SC_HB>& f) {
    using T = AT_IssueTask_SC_HB;
    f.Base<AT_IssueTask>();
    f.Field("game6_FGJX_HB", &T::game6_FGJX_HB);
    f.Method("OnClickTrigger", &T::OnClickTrigger);
}

void AT_IssueTask_SC_HB::ClickTriggerEle() {
    // Read before the claim, so a repeated start ends after the refresh and does not trigger the
    // task twice.
    const bool given = isTaskTrigger;
    // Asked every time: a task holding its slot has the count refreshed.
    const bool granted = givertask::ClaimSlot(*this);
    if (given) return;
    if (!granted) {
        FailToCLick();
        return;
    }
    TriggerTask();
    isTriggerTask = true;
}

void AT_IssueTask_SC_HB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isTriggerTask = false;
}

void AT_IssueTask_SC_HB::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    isTriggerTask = false;
}

void AT_IssueTask_SC_HB::OnClickTrigger() {
    // Whatever the claim's outcome, the window closes and the panel opens.
    ClickTriggerEle();
    if (Game6_FGJX_HB* hotel = game6_FGJX_HB.Get()) hotel->CloseWindow();
    hbsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_SC_HB);
