/*
 * Links a task to its game panel through an entry element. InitATItem gives the element its tap
 * action, OpenPanel asks the level for the panel, and the three ending overrides set isOver, after
 * which the action does nothing.
 */
#include "cities/TT/AT_IssueTask_DMCH_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/SceneGamePanelMananger.h"

void AT_IssueTask_DMCH_TT::Describe(engine::Fields<AT_IssueTask_DMCH_TT>& f) {
    f.Base<AT_IssueTask>();
    f.Field("entry_btn", &AT_IssueTask_DMCH_TT::entry_btn);
}

void AT_IssueTask_DMCH_TT::InitATItem() {
    AT_IssueTask::InitATItem();
    if (::ElementContent* entry = entry_btn.Get())
        entry->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_DMCH_TT::OpenPanel));
    else
        engine::Log::Error("AT_IssueTask_DMCH_TT: 没有设置一笔画入口");
}

// The tap action stays on the element after the end, so this check is what keeps a finished task's
// panel from opening again.
void AT_IssueTask_DMCH_TT::OpenPanel() {
    if (isOver) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_DMCH_TT::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isOver = true;
}

void AT_IssueTask_DMCH_TT::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    isOver = true;
}

void AT_IssueTask_DMCH_TT::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    isOver = true;
    // The panel may be open when the time runs out, so it is told directly. Level, manager and
    // panel are each checked, and a missing one just ends the step.
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    SceneGamePanelMananger* panels = level ? level->GamePanelMgr() : nullptr;
    if (BaseGamePanel* panel = panels ? panels->GetGame(kGameID) : nullptr) panel->OnTaskTimeOut();
}

QV_COMPONENT(AT_IssueTask_DMCH_TT);
