/*
 * Turns a separate scene element into the entrance to a game panel while the task is open.
 * InitATItem binds the element's tap to OpenPanel; the action is never removed, so CompleteTask
 * and CloseTask set isOver to make it do nothing.
 */
#include "cities/NMG/AT_IssueTask_KLD_NMG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_KLD_NMG::Describe(engine::Fields<AT_IssueTask_KLD_NMG>& f) {
    f.Base<AT_IssueTask>();
    f.Field("entryButton", &AT_IssueTask_KLD_NMG::entryButton);
}

void AT_IssueTask_KLD_NMG::InitATItem() {
    AT_IssueTask::InitATItem();
    ::ElementContent* entry = entryButton.Get();
    // Without an entrance the base setup stands, but this class opens no panel.
    if (!entry) {
        engine::Log::Error("AT_IssueTask_KLD_NMG: 没有设置恐龙蛋入口");
        return;
    }
    entry->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_KLD_NMG::OpenPanel));
}

void AT_IssueTask_KLD_NMG::OpenPanel() {
    if (isOver) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_KLD_NMG::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isOver = true;
}

void AT_IssueTask_KLD_NMG::CloseTask() {
    AT_IssueTask::CloseTask();
    isOver = true;
}

QV_COMPONENT(AT_IssueTask_KLD_NMG);
