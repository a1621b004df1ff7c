/*
 * Makes the easel a button for the line game and ties its visibility to the task. OnStart adds the
 * tap action, the giver tap that triggers the task shows the easel, and a time-out hides it and is
 * passed on to the panel.
 */
#include "cities/BJ/AT_IssueTask_BJZT_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_BJZT_BJ::Describe(engine::Fields<AT_IssueTask_BJZT_BJ>& f) {
    using T = AT_IssueTask_BJZT_BJ;
    f.Base<AT_IssueTask>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game3_BJZT_BJ", &T::tC_Game3_BJZT_BJ);
}

void AT_IssueTask_BJZT_BJ::OnStart() {
    AT_IssueTask::OnStart();
    ::ElementContent* content = elementContent.Get();
    if (!content) {
        engine::Log::Error("AT_IssueTask_BJZT_BJ: 没有一笔画的画板");
        return;
    }
    content->AddL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

// The flag is compared across the base call because the base decides whether the tap is accepted.
// A tap on a giver triggered earlier leaves the easel as it is, so it cannot bring back one that a
// time-out has hidden.
void AT_IssueTask_BJZT_BJ::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (!wasTriggered && isTaskTrigger) SetElementShown(true);
}

void AT_IssueTask_BJZT_BJ::TaskTimeOut() {
    // Read before the base call, which may set the flag itself; read afterwards, it could no
    // longer tell a first time-out from one on an ended task.
    const bool wasEnded = isTaskEnd;
    AT_IssueTask::TaskTimeOut();
    if (wasEnded) return;
    SetElementShown(false);
    if (BaseGamePanel* panel = tC_Game3_BJZT_BJ.Get()) panel->OnTaskTimeOut();
}

void AT_IssueTask_BJZT_BJ::SetElementShown(bool shown) {
    if (::ElementContent* content = elementContent.Get()) content->GetNode()->SetActive(shown);
}

QV_COMPONENT(AT_IssueTask_BJZT_BJ);
