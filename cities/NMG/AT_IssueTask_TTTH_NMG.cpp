#include "cities/NMG/AT_IssueTask_TTTH_NMG.h"

#include "cities/NMG/TC_Game2_TaoTieTuHai_NMG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_TTTH_NMG::Describe(engine::Fields<AT_IssueTask_TTTH_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("tc_comp", &AT_IssueTask_TTTH_NMG::tc_comp);
    f.Field("button", &AT_IssueTask_TTTH_NMG::button);
}

void AT_IssueTask_TTTH_NMG::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* b = button.Get())
        b->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TTTH_NMG::OpenPanel));
    else
        engine::Log::Error("AT_IssueTask_TTTH_NMG: 没有设置药锅入口");
}

void AT_IssueTask_TTTH_NMG::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_TTTH_NMG::InitTask() {
    AT_IssueTask::InitTask();
    if (TC_Game2_TaoTieTuHai_NMG* panel = tc_comp.Get())
        panel->InitData(this);
    else
        engine::Log::Error("AT_IssueTask_TTTH_NMG: 没有设置药水面板");
}

void AT_IssueTask_TTTH_NMG::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game2_TaoTieTuHai_NMG* panel = tc_comp.Get()) panel->TriggerGame();
}

void AT_IssueTask_TTTH_NMG::TaskGot() {
    AT_IssueTask::TaskGot();
    // Unlocked even when a full bar refused the souvenir: the player must be
    // able to leave the panel and free a slot.
    if (TC_Game2_TaoTieTuHai_NMG* panel = tc_comp.Get()) panel->SetCloseLocked(false);
}

QV_COMPONENT(AT_IssueTask_TTTH_NMG);
