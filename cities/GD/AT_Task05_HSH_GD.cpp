/*
 * Gives the door its tap when the task triggers and takes it away at each ending.
 */
#include "cities/GD/AT_Task05_HSH_GD.h"

#include "cities/GD/GDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"

void AT_Task05_HSH_GD::Describe(engine::Fields<AT_Task05_HSH_GD>& f) {
    f.Base<AT_IssueTask>();
    f.Field("element_Door", &AT_Task05_HSH_GD::element_Door);
}

void AT_Task05_HSH_GD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    // Set here rather than at creation, so the door gets this action only once the task is
    // triggered.
    if (ElementContent* door = element_Door.Get())
        door->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { gdsteps::OpenPanel(kGameID); })));
}

void AT_Task05_HSH_GD::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    // Only the tap box goes off; the click action stays registered. The same step follows in the
    // manual fail and the close, so each way out covers the door itself.
    gdsteps::SetBox(element_Door.Get(), false);
}

void AT_Task05_HSH_GD::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    gdsteps::SetBox(element_Door.Get(), false);
}

void AT_Task05_HSH_GD::CloseTask() {
    AT_IssueTask::CloseTask();
    gdsteps::SetBox(element_Door.Get(), false);
}

QV_COMPONENT(AT_Task05_HSH_GD);
