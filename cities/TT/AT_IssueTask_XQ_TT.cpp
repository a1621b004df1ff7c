/*
 * Wires an entry element to a game panel and leaves the game's course to the base task. OpenPanel
 * is static and reads no task state, so one action object serves every instance.
 */
#include "cities/TT/AT_IssueTask_XQ_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XQ_TT::Describe(engine::Fields<AT_IssueTask_XQ_TT>& f) {
    f.Base<AT_PanelGameTask>();
    f.Field("entryButton", &AT_IssueTask_XQ_TT::entryButton);
    // The content key differs from the member name: data under tc_comp fills the inherited
    // gamePanel.
    f.Field("tc_comp", &AT_IssueTask_XQ_TT::gamePanel);
}

void AT_IssueTask_XQ_TT::OpenPanel() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

// The wiring happens at start rather than at the grant, so the entry works before the task is
// given.
void AT_IssueTask_XQ_TT::OnStart() {
    AT_PanelGameTask::OnStart();
    // One shared action without state: the panel opens whatever the task does.
    static const engine::Action open = engine::Action::From(&AT_IssueTask_XQ_TT::OpenPanel);
    if (::ElementContent* entry = entryButton.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_XQ_TT: 没有设置绣球入口");
}

QV_COMPONENT(AT_IssueTask_XQ_TT);
