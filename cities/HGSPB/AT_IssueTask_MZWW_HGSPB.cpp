/*
 * Passes the click on to the base task first and then, if the item is the moving kind, ends its
 * hide-and-seek loop.
 */
#include "cities/HGSPB/AT_IssueTask_MZWW_HGSPB.h"

#include "cities/HGSPB/AT_TaskItem_MZWW_HGSPB.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_MZWW_HGSPB::Describe(engine::Fields<AT_IssueTask_MZWW_HGSPB>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_MZWW_HGSPB::ClickAchieveItem(int index) {
    AT_IssueTask::ClickAchieveItem(index);
    // Items without the moving component simply have nothing to stop.
    if (auto* item = dynamic_cast<AT_TaskItem_MZWW_HGSPB*>(ItemAt(index))) item->KillAnimation();
}

QV_COMPONENT(AT_IssueTask_MZWW_HGSPB);
