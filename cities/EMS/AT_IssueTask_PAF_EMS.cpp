/*
 * Links the giver's task to the pillars panel: InitATItem hands the task to the panel, while
 * completion and the taking of the souvenir go through the shared panel helpers.
 */
#include "cities/EMS/AT_IssueTask_PAF_EMS.h"

#include "cities/EMS/PanelLock_EMS.h"
#include "cities/EMS/TC_Game2_PingAnFu_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_IssueTask_PAF_EMS::Describe(engine::Fields<AT_IssueTask_PAF_EMS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("pinganfuComps", &AT_IssueTask_PAF_EMS::pinganfuComps);
}

void AT_IssueTask_PAF_EMS::InitATItem() {
    // With no panel set, the error is logged and nothing is armed.
    if (TC_Game2_PingAnFu_EMS* panel = pinganfuComps.Get())
        panel->TiggerTask(this);
    else
        engine::Log::Error("AT_IssueTask_PAF_EMS: 没有设置柱子面板");
}

void AT_IssueTask_PAF_EMS::CompleteTask(engine::Vec3 position) {
    emspanel::CompleteLocked(*this, position, pinganfuComps.Get());
}

void AT_IssueTask_PAF_EMS::TaskGot() {
    emspanel::GotUnlocked(*this, pinganfuComps.Get());
}

QV_COMPONENT(AT_IssueTask_PAF_EMS);
