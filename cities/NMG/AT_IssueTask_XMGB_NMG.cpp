#include "cities/NMG/AT_IssueTask_XMGB_NMG.h"

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "cities/NMG/TC_Game3_XiaoMengGuBao_NMG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_XMGB_NMG::Describe(engine::Fields<AT_IssueTask_XMGB_NMG>& f) {
    using T = AT_IssueTask_XMGB_NMG;
    f.Base<AT_IssueTask>();
    f.Field("door", &T::door);
    f.Field("tc_comp", &T::tc_comp);
    f.Field("oldMan", &T::oldMan);
}

void AT_IssueTask_XMGB_NMG::OnStart() {
    AT_IssueTask::OnStart();
    AT_TaskItem_NMG* d = door.Get();
    ::ElementContent* content = d ? d->ElementContent() : nullptr;
    if (!content) return;
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

void AT_IssueTask_XMGB_NMG::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // Only the tap that starts the task starts the grill: later giver taps
    // (the replayed request, the reward) must not restart a running or won
    // attempt.
    if (wasTriggered || !isTaskTrigger) return;
    if (TC_Game3_XiaoMengGuBao_NMG* panel = tc_comp.Get()) panel->StartGame(this, true);
}

void AT_IssueTask_XMGB_NMG::TaskGot() {
    AT_IssueTask::TaskGot();
    if (TC_Game3_XiaoMengGuBao_NMG* panel = tc_comp.Get()) {
        panel->isCanCloseWindow = true;
        panel->SetCloseLocked(false);
    }
}

QV_COMPONENT(AT_IssueTask_XMGB_NMG);
