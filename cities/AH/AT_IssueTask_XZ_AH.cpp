/*
 * Gives the task's items a tap that opens the panel and, when the task ends, has the first item
 * speak the giver's line. InitATItem copies that line into chatInfo, arms the panel and then takes
 * the items. The three endings finish the base work before GiveItemTheGiversLine replaces the
 * item's chat.
 */
#include "cities/AH/AT_IssueTask_XZ_AH.h"

#include "cities/AH/AHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XZ_AH::Describe(engine::Fields<AT_IssueTask_XZ_AH>& f) {
    using T = AT_IssueTask_XZ_AH;
    f.Base<AT_IssueTask>();
    f.Field("trigger", &T::trigger);
    f.Field("panel", &T::panel);
}

void AT_IssueTask_XZ_AH::InitXZ() {
    // This only hides: with the slot finished, the node keeps the state it was loaded with.
    if (!ahsteps::SlotFinished(kUnlockSlot)) nodesteps::SetShown(trigger, false);
}

void AT_IssueTask_XZ_AH::InitATItem() {
    // Runs once the giver's first bubble has started.
    if (AT_TriggerElement* giver = triggerEle.Get()) chatInfo = giver->chatStr;
    if (BaseGamePanel* p = panel.Get()) p->OnTaskArmed(*this);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        if (::ElementContent* c = item->ElementContent()) {
            c->SetBoxState(true);
            c->SetL_ClickAction(engine::Action::From([] { ahsteps::OpenPanel(kGameID); }));
        }
    }
}

void AT_IssueTask_XZ_AH::GiveItemTheGiversLine() {
    // Only item 0 gets the line, however many items were given the tap.
    if (AT_TaskItem* item = ItemAt(0)) item->Init_Chat(true, chatInfo);
}

void AT_IssueTask_XZ_AH::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    GiveItemTheGiversLine();
}

void AT_IssueTask_XZ_AH::TaskManualFail() {
    if (IsTaskOver()) return;
    AT_TaskBase::TaskManualFail();
    GiveItemTheGiversLine();
}

void AT_IssueTask_XZ_AH::TaskTimeOut() {
    // The panel is told before the base class handles the timeout; completion and manual failure
    // do not call it from here.
    if (BaseGamePanel* p = panel.Get()) p->OnTaskTimeOut();
    AT_IssueTask::TaskTimeOut();
    GiveItemTheGiversLine();
}

QV_COMPONENT(AT_IssueTask_XZ_AH);
