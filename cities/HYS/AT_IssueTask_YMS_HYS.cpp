/*
 * Sorts the taps of a find task: a decoy index shuts all items and leads to a manual fail, while
 * any other index goes to the base class.
 */
#include "cities/HYS/AT_IssueTask_YMS_HYS.h"

#include "cities/HYS/PickSteps_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_YMS_HYS::Describe(engine::Fields<AT_IssueTask_YMS_HYS>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_YMS_HYS::InitTask() {
    AT_IssueTask::InitTask();
    setCount = kCount;
}

void AT_IssueTask_YMS_HYS::ClickAchieveItem(int clickItemIndex) {
    if (IsTaskOver()) return;
    if (clickItemIndex >= kFirstDecoy && clickItemIndex <= kLastDecoy) {
        // Shut the items first, because the task fails only when the pop-up's callback runs.
        hyspick::AllItemsOff(*this);
        ShowPanelFail(kDecoyReason, achievementID,
                      engine::Guard(this, [this] { TaskManualFail(); }));
        return;
    }
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    if (IsTaskOver()) hyspick::AllItemsOff(*this);
}

QV_COMPONENT(AT_IssueTask_YMS_HYS);
