#include "cities/TT/AT_IssueTask_XQ_TT.h"

#include "cities/TT/TC_Game0_XiuQiu_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_XQ_TT::Describe(engine::Fields<AT_IssueTask_XQ_TT>& f) {
    f.Base<AT_IssueTask>();
    f.Field("entryButton", &AT_IssueTask_XQ_TT::entryButton);
    f.Field("tc_comp", &AT_IssueTask_XQ_TT::tc_comp);
}

void AT_IssueTask_XQ_TT::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_XQ_TT::OnStart() {
    AT_IssueTask::OnStart();
    // One shared action without state: the panel opens whatever the task does.
    static const engine::Action open = engine::Action::From(&AT_IssueTask_XQ_TT::OpenPanel);
    if (::ElementContent* entry = entryButton.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_XQ_TT: 没有设置绣球入口");
}

void AT_IssueTask_XQ_TT::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game0_XiuQiu_TT* panel = tc_comp.Get())
        panel->TriggerTask(this);
    else
        engine::Log::Error("AT_IssueTask_XQ_TT: 没有设置绣球面板");
}

void AT_IssueTask_XQ_TT::CompleteTask(engine::Vec3 position) {
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (TC_Game0_XiuQiu_TT* panel = tc_comp.Get(); panel && !wasOver) panel->SetCloseLocked(true);
}

void AT_IssueTask_XQ_TT::TaskGot() {
    AT_IssueTask::TaskGot();
    // Unlocked even when a full bar refused the souvenir: the player must be
    // able to leave the panel and free a slot.
    if (TC_Game0_XiuQiu_TT* panel = tc_comp.Get()) panel->SetCloseLocked(false);
}

void AT_IssueTask_XQ_TT::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (TC_Game0_XiuQiu_TT* panel = tc_comp.Get()) panel->StopGame();
}

QV_COMPONENT(AT_IssueTask_XQ_TT);
