/*
 * Connects the task's events to its panel and keeps isTriggerTask true from the granted trigger
 * until the task is completed or failed by hand.
 */
#include "cities/CQ/AT_IssueTask_SSQQ_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_SSQQ_CQ::Describe(engine::Fields<AT_IssueTask_SSQQ_CQ>& f) {
    using T = AT_IssueTask_SSQQ_CQ;
    f.Base<AT_IssueTask>();
    f.Field("game2_SSQQ_CQ", &T::game2_SSQQ_CQ);
    f.Field("trigger", &T::trigger);
    f.Method("ClickTrigger", &T::ClickTrigger);
}

void AT_IssueTask_SSQQ_CQ::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    if (BaseGamePanel* panel = game2_SSQQ_CQ.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("AT_IssueTask_SSQQ_CQ: 没有设置排队面板");
}

void AT_IssueTask_SSQQ_CQ::ClickTrigger() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

// The flag falls after the base call, so the base still runs with it set.
void AT_IssueTask_SSQQ_CQ::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isTriggerTask = false;
}

// Names AT_TaskBase directly, so an override in AT_IssueTask would not run here. The trigger's box
// state is switched off as well.
void AT_IssueTask_SSQQ_CQ::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(false);
    isTriggerTask = false;
}

QV_COMPONENT(AT_IssueTask_SSQQ_CQ);
