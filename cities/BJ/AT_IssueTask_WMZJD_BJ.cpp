/*
 * Makes a tap on a knock-off cost the player the attempt once the task has been given. The giver
 * tap that triggers the task adds a click action to each knock-off; that action waits kFailDelay
 * and opens the failure flow, whose two answers either lift isFailing_ or call GameFail.
 * Completing and closing the task both take the knock-offs back out of play.
 */
#include "cities/BJ/AT_IssueTask_WMZJD_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_WMZJD_BJ::Describe(engine::Fields<AT_IssueTask_WMZJD_BJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("fadeScissor", &AT_IssueTask_WMZJD_BJ::fadeScissor);
}

void AT_IssueTask_WMZJD_BJ::ClickTriggerEle() {
    // Read before the base call so that only the change from false to true arms the knock-offs; a
    // later giver tap would otherwise add the same click action again.
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (!wasTriggered && isTaskTrigger) InitFadeScissorItem();
}

void AT_IssueTask_WMZJD_BJ::InitFadeScissorItem() {
    for (const auto& h : fadeScissor)
        if (AT_TaskItem* decoy = h.Get())
            if (::ElementContent* content = decoy->ElementContent())
                content->AddL_ClickAction(
                    engine::Action::Bind(this, &AT_IssueTask_WMZJD_BJ::FadeScissorItemAction));
}

void AT_IssueTask_WMZJD_BJ::FadeScissorItemAction() {
    if (isFailing_ || IsTaskOver()) return;
    isFailing_ = true;
    PXUtils::TimeTween(kFailDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         // Found or timed out within the delay: nothing left to
                                         // fail.
                                         if (IsTaskOver()) {
                                             isFailing_ = false;
                                             return;
                                         }
                                         // isFailing_ stays true while the pop-ups are up. The
                                         // first callback only lifts it, the second ends the task.
                                         ShowPanelLoseFlow(
                                             kFailText, kAgainText, achievementID,
                                             engine::Guard(this, [this] { isFailing_ = false; }),
                                             engine::Guard(this, [this] { GameFail(); }));
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_WMZJD_BJ::GameFail() {
    // Left set, the flag would make FadeScissorItemAction ignore every later knock-off tap.
    isFailing_ = false;
    TaskManualFail();
}

void AT_IssueTask_WMZJD_BJ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    ResetFadeScissors();
}

// Manual failure and time-out both close the task here: a knock-off armed
// after a time-out would fail a task that has already ended.
void AT_IssueTask_WMZJD_BJ::CloseTask() {
    AT_IssueTask::CloseTask();
    ResetFadeScissors();
}

void AT_IssueTask_WMZJD_BJ::ResetFadeScissors() {
    for (const auto& h : fadeScissor)
        if (AT_TaskItem* decoy = h.Get()) decoy->Init_Chat(false, "");
}

QV_COMPONENT(AT_IssueTask_WMZJD_BJ);
