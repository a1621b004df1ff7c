/*
 * Keeps a trigger hidden until ShowTrigger is called, and hands the game to panel1 when the task
 * is given. InitATItem arms the panel with this task, while completion, manual failure and timeout
 * each run the base class first and then StopStages. Taking the souvenir is passed on through
 * onSouvenirTaken.
 */
#include "cities/AH/AT_IssueTask_XZSJQ_AH.h"

#include "cities/AH/AHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XZSJQ_AH::Describe(engine::Fields<AT_IssueTask_XZSJQ_AH>& f) {
    using T = AT_IssueTask_XZSJQ_AH;
    f.Base<AT_IssueTask>();
    f.Field("panel1", &T::panel1);
    f.Field("trigger", &T::trigger);
    f.Field("triggerPos", &T::triggerPos);
}

void AT_IssueTask_XZSJQ_AH::InitXZJSQ() {
    ::ElementContent* t = trigger.Get();
    if (!t) return;
    ahsteps::BindOpener(t, kGameID);
    t->SetBoxState(false);
    t->GetNode()->SetActive(false);
}

void AT_IssueTask_XZSJQ_AH::ShowTrigger() {
    ::ElementContent* t = trigger.Get();
    if (!t) return;
    // Without a triggerPos the trigger appears where it already stands.
    if (engine::Node* at = triggerPos.Get()) t->GetNode()->SetPosition(at->Position());
    t->GetNode()->SetActive(true);
    t->SetBoxState(true);
}

void AT_IssueTask_XZSJQ_AH::EndTriggerChat() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat({});
    isChatAni = false;
}

void AT_IssueTask_XZSJQ_AH::InitATItem() {
    // No items: the giving sets both stages up.
    if (BaseGamePanel* p = panel1.Get()) p->OnTaskArmed(*this);
}

void AT_IssueTask_XZSJQ_AH::StopStages() {
    // The panel's timeout call doubles as the stop signal for all three endings, a completed task
    // included.
    if (BaseGamePanel* p = panel1.Get()) p->OnTaskTimeOut();
}

void AT_IssueTask_XZSJQ_AH::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    StopStages();
}

void AT_IssueTask_XZSJQ_AH::TaskManualFail() {
    if (IsTaskOver()) return;
    AT_TaskBase::TaskManualFail();
    StopStages();
}

void AT_IssueTask_XZSJQ_AH::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    StopStages();
}

void AT_IssueTask_XZSJQ_AH::TaskGot() {
    AT_TaskBase::TaskGot();
    // Empty until a listener is set, and calling an empty std::function would throw.
    if (onSouvenirTaken) onSouvenirTaken();
}

QV_COMPONENT(AT_IssueTask_XZSJQ_AH);
