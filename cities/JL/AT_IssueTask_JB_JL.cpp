/*
 * Ties a scene object's tap to a minigame panel for as long as the task runs: granting the task
 * sets the click action, and both completion and manual failure remove it through DropTrigger.
 */
#include "cities/JL/AT_IssueTask_JB_JL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_JB_JL::Describe(engine::Fields<AT_IssueTask_JB_JL>& f) {
    using T = AT_IssueTask_JB_JL;
    f.Base<AT_IssueTask>();
    f.Field("game2_JB_JL", &T::game2_JB_JL);
    f.Field("trigger", &T::trigger);
}

void AT_IssueTask_JB_JL::OnTriggerGranted() {
    isTriggerTask = true;
    if (::ElementContent* t = trigger.Get())
        t->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                level->Click_OpenGamePanel(kGameID);
        })));
}

void AT_IssueTask_JB_JL::DropTrigger() {
    // This clears all actions on the trigger, not just the one set in OnTriggerGranted, so an
    // action added elsewhere would go too.
    if (::ElementContent* t = trigger.Get()) t->RmL_AllAction();
}

void AT_IssueTask_JB_JL::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    DropTrigger();
}

void AT_IssueTask_JB_JL::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    DropTrigger();
}

QV_COMPONENT(AT_IssueTask_JB_JL);
