/*
 * Switches the opener's box at the steps of a task's life, using the box and panel that the
 * derived task names.
 */
#include "cities/SD/AT_PanelOpenerTask_SD.h"

#include "cities/SD/SDSteps.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/minigames/BaseGamePanel.h"

void AT_PanelOpenerTask_SD::Describe(engine::Fields<AT_PanelOpenerTask_SD>& f) {
    f.Base<AT_IssueTask>();
}

void AT_PanelOpenerTask_SD::SetOpener(bool on) const {
    sdsteps::SetBox(OpenerBox(), on);
}

void AT_PanelOpenerTask_SD::OnCreate() {
    AT_IssueTask::OnCreate();
    SetOpener(false);
}

void AT_PanelOpenerTask_SD::InitATItem() {
    AT_IssueTask::InitATItem();
    SetOpener(true);
}

// The panel is not closed here; AT_IssueTask_YYHS_SD does that in its own override.
void AT_PanelOpenerTask_SD::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    SetOpener(false);
}

void AT_PanelOpenerTask_SD::CloseTask() {
    AT_IssueTask::CloseTask();
    sdsteps::CloseIfOpen(Panel());
    SetOpener(false);
}
