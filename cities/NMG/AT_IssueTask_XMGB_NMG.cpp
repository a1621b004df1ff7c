/*
 * Makes the door the way into the grill panel: OnStart runs the base start, then binds the door's
 * click to opening panel kGameID.
 */
#include "cities/NMG/AT_IssueTask_XMGB_NMG.h"

#include "cities/NMG/AT_TaskItem_NMG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XMGB_NMG::Describe(engine::Fields<AT_IssueTask_XMGB_NMG>& f) {
    using T = AT_IssueTask_XMGB_NMG;
    f.Base<AT_PanelGameTask>();
    f.Field("door", &T::door);
    f.Field("tc_comp", &T::gamePanel);
    f.Field("oldMan", &T::oldMan);
}

void AT_IssueTask_XMGB_NMG::OnStart() {
    AT_PanelGameTask::OnStart();
    AT_TaskItem_NMG* d = door.Get();
    ::ElementContent* content = d ? d->ElementContent() : nullptr;
    // A door is optional here: without one, or without its element content, no click is bound.
    if (!content) return;
    // The guard ties the click to this task's life.
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

QV_COMPONENT(AT_IssueTask_XMGB_NMG);
