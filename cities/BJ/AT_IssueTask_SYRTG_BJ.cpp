/*
 * Lets one scene element open the window game and switches its box on and off around that. OnStart
 * turns the box off, the accepted giver tap turns it on, and ClickElement turns it off again
 * before it opens the panel. A time-out goes to the base task, then to the panel, and at last
 * hides the element.
 */
#include "cities/BJ/AT_IssueTask_SYRTG_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_SYRTG_BJ::Describe(engine::Fields<AT_IssueTask_SYRTG_BJ>& f) {
    using T = AT_IssueTask_SYRTG_BJ;
    f.Base<AT_IssueTask>();
    f.Field("elementContent_SYRTG", &T::elementContent_SYRTG);
    f.Field("tC_Game4_SYRTG_BJ", &T::tC_Game4_SYRTG_BJ);
}

void AT_IssueTask_SYRTG_BJ::OnStart() {
    AT_IssueTask::OnStart();
    ::ElementContent* e = elementContent_SYRTG.Get();
    if (!e) {
        engine::Log::Error("AT_IssueTask_SYRTG_BJ: 没有设置窗户元素");
        return;
    }
    e->SetBoxState(false);
    e->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_SYRTG_BJ::ClickElement));
}

void AT_IssueTask_SYRTG_BJ::ClickElement() {
    // Tested in addition to the box, so that even with the box on the game opens only for a task
    // that is given and not over.
    if (!isTaskTrigger || isTaskOver_) return;
    SetElementBox(false);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_IssueTask_SYRTG_BJ::SetElementBox(bool on) {
    // An ended task's element stays inert (the panel's closing must not arm it again).
    if (on && isTaskOver_) return;
    if (::ElementContent* e = elementContent_SYRTG.Get()) e->SetBoxState(on);
}

// Deactivates the whole node, so the element disappears, while SetElementBox leaves it in view and
// changes only its box.
void AT_IssueTask_SYRTG_BJ::HideElement() {
    if (::ElementContent* e = elementContent_SYRTG.Get()) e->GetNode()->SetActive(false);
}

void AT_IssueTask_SYRTG_BJ::TaskTimeOut() {
    // The base call goes first so that the task has ended by the time the panel hears of it; a
    // closing panel that asks for the box again is then turned down in SetElementBox.
    AT_IssueTask::TaskTimeOut();
    if (BaseGamePanel* panel = tC_Game4_SYRTG_BJ.Get()) panel->OnTaskTimeOut();
    HideElement();
}

QV_COMPONENT(AT_IssueTask_SYRTG_BJ);
