/*
 * Links a task to a panel: the entry's tap opens it while isOver is false, arming the items arms
 * the panel as well, and closing the task ends the panel's game.
 */
#include "cities/HKPB/AT_EntryPanelTask_HKPB.h"

#include "cities/HKPB/HKPBSteps.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"

void AT_EntryPanelTask_HKPB::Describe(engine::Fields<AT_EntryPanelTask_HKPB>& f) {
    f.Base<AT_IssueTask>();
}

void AT_EntryPanelTask_HKPB::InitTask() {
    AT_IssueTask::InitTask();
    if (::ElementContent* e = entry.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_EntryPanelTask_HKPB::ClickEntry));
    else
        engine::Log::Error(TypeName() + ": 没有设置入口");
}

void AT_EntryPanelTask_HKPB::ClickEntry() {
    if (!isOver) hkpbsteps::OpenPanel(gameID_);
}

void AT_EntryPanelTask_HKPB::InitATItem() {
    AT_IssueTask::InitATItem();
    if (BaseGamePanel* p = Panel())
        p->OnTaskArmed(*this);
    else
        engine::Log::Error(TypeName() + ": 没有设置游戏面板");
}

void AT_EntryPanelTask_HKPB::CloseTask() {
    // Read before the base closes the task, because afterwards it could no longer tell a finished
    // game from one cut short; a finished one gets no OnTaskTimeOut.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CloseTask();
    isOver = true;
    if (wasOver) return;
    if (BaseGamePanel* p = Panel()) p->OnTaskTimeOut();
}
