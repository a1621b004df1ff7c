/*
 * Enforces a fixed finding order with one cursor, clickIdx. A matching tap moves the cursor and
 * goes on to the base class; any other tap locks the task and leads through the pop-up to a manual
 * failure.
 */
#include "cities/TT/AT_IssueTask_WL_TT.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_WL_TT::Describe(engine::Fields<AT_IssueTask_WL_TT>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_WL_TT::ClickAchieveItem(int i) {
    if (isFailing_ || IsTaskOver()) return;
    if (i == clickIdx) {
        clickIdx = i + 1;
        AT_IssueTask::ClickAchieveItem(i);
        return;
    }
    // One failure only: the pop-up is up for seconds and the items still answer.
    isFailing_ = true;
    ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] {
                      CFGMananger* cfg = CFGMananger::Instance();
                      // The reason is stored before TaskManualFail so that it is already in place
                      // when the failure is handled.
                      if (cfg) taskFailChatStr = cfg->GetDynamicText(kFailText).text;
                      TaskManualFail();
                  }));
}

QV_COMPONENT(AT_IssueTask_WL_TT);
