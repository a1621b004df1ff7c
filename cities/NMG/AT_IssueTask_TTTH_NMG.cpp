/*
 * Joins a scene button, this task and its game panel. OnStart binds the button's click to
 * OpenPanel, which asks the level for the panel by its ID, and InitTask hands this task over to
 * the panel.
 */
#include "cities/NMG/AT_IssueTask_TTTH_NMG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_TTTH_NMG::Describe(engine::Fields<AT_IssueTask_TTTH_NMG>& f) {
    f.Base<AT_PanelGameTask>();
    f.Field("tc_comp", &AT_IssueTask_TTTH_NMG::gamePanel);
    f.Field("button", &AT_IssueTask_TTTH_NMG::button);
}

void AT_IssueTask_TTTH_NMG::OnStart() {
    AT_PanelGameTask::OnStart();
    if (::ElementContent* b = button.Get())
        b->SetL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TTTH_NMG::OpenPanel));
    else
        engine::Log::Error("AT_IssueTask_TTTH_NMG: 没有设置药锅入口");
}

void AT_IssueTask_TTTH_NMG::OpenPanel() {
    // The level is looked up at the tap, so a tap without a level does nothing.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

// The base initialises first; only then does the panel receive this task.
void AT_IssueTask_TTTH_NMG::InitTask() {
    AT_PanelGameTask::InitTask();
    if (BaseGamePanel* panel = GamePanel())
        panel->AttachTask(*this);
    else
        engine::Log::Error("AT_IssueTask_TTTH_NMG: 没有设置药水面板");
}

QV_COMPONENT(AT_IssueTask_TTTH_NMG);
