/*
 * Opens the digit lock from an element that works between the grant and the task's end. The three
 * endings, CompleteTask, TaskManualFail and TaskTimeOut, each run the base step and then
 * CloseOpenTC. A new way of ending the task needs the same call.
 */
#include "cities/TW/AT_Task5_EZJZW_TW.h"

#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task5_EZJZW_TW::Describe(engine::Fields<AT_Task5_EZJZW_TW>& f) {
    using T = AT_Task5_EZJZW_TW;
    f.Base<AT_PanelGameTask>();
    f.Field("ele", &T::ele);
    f.Field("paixu", &T::paixu);
    f.Field("gameTC", &T::gamePanel);
    f.Method("EnterScene", &T::EnterScene);
}

void AT_Task5_EZJZW_TW::OnArmed() {
    AT_PanelGameTask::OnArmed();
    if (::ElementContent* e = ele.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_Task5_EZJZW_TW::EnterScene));
}

// Does not test whether the task is over; CloseOpenTC takes the taps away from ele instead.
void AT_Task5_EZJZW_TW::EnterScene() {
    twsteps::OpenPanel(kGameID);
}

void AT_Task5_EZJZW_TW::CloseOpenTC() {
    if (::ElementContent* e = ele.Get()) e->SetBoxState(false);
}

void AT_Task5_EZJZW_TW::CompleteTask(engine::Vec3 position) {
    AT_PanelGameTask::CompleteTask(position);
    CloseOpenTC();
}

void AT_Task5_EZJZW_TW::TaskManualFail() {
    AT_PanelGameTask::TaskManualFail();
    CloseOpenTC();
}

void AT_Task5_EZJZW_TW::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    CloseOpenTC();
}

void AT_Task5_EZJZW_TW::TaskGot() {
    AT_PanelGameTask::TaskGot();
    // Updates the puzzle in the running scene, whose InitTask may have run before this souvenir
    // was taken.
    AT_Task6_OXJYD_TW::Reveal(paixu, kPiece);
}

QV_COMPONENT(AT_Task5_EZJZW_TW);
