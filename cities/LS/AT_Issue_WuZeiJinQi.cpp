/*
 * Links a passing train, its entry and the carriage panel to the steps of the task. InitTask binds
 * the entry and starts the train's timer loop, and InitATItem hands the task to the panel. The
 * panel's close button is hidden when the task is triggered and comes back once it is taken or
 * closed.
 */
#include "cities/LS/AT_Issue_WuZeiJinQi.h"

#include "cities/LS/LSSteps.h"
#include "cities/LS/TC_Game3_WZJQ_LS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Issue_WuZeiJinQi::Describe(engine::Fields<AT_Issue_WuZeiJinQi>& f) {
    using T = AT_Issue_WuZeiJinQi;
    f.Base<AT_IssueTask>();
    f.Field("entry", &T::entry);
    f.Field("tc_comp", &T::tc_comp);
    f.Field("train_anim", &T::train_anim);
}

void AT_Issue_WuZeiJinQi::InitTask() {
    AT_IssueTask::InitTask();
    if (::ElementContent* e = entry.Get())
        e->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            lssteps::OpenPanel(kGameID);
            if (engine::ClipPlayer* anim = train_anim.Get()) anim->Stop();
            // Clearing isDiver makes the next ShowTrain call return at once, which ends the loop.
            isDiver = false;
        })));
    ShowTrain();
}

void AT_Issue_WuZeiJinQi::ShowTrain() {
    if (!isDiver) return;
    // Each round waits 10 to 29 s, plays the clip, then waits 8 s before calling ShowTrain again.
    // Successive starts are thus 18 to 37 s apart, while the first comes after the random wait
    // alone.
    PXUtils::TimeTween(static_cast<float>(engine::Random::Int(10, 30)), {},
                       engine::Guard(this,
                                     [this] {
                                         if (engine::ClipPlayer* anim = train_anim.Get())
                                             anim->Play("train");
                                         PXUtils::TimeTween(
                                             kPassSeconds, {},
                                             engine::Guard(this, [this] { ShowTrain(); }))
                                             .SetTarget(this);
                                     }))
        .SetTarget(this);
}

void AT_Issue_WuZeiJinQi::ShowClose() {
    if (TC_Game3_WZJQ_LS* panel = tc_comp.Get()) nodesteps::SetShown(panel->obj_Close, true);
}

void AT_Issue_WuZeiJinQi::TriggerTask() {
    AT_IssueTask::TriggerTask();
    if (TC_Game3_WZJQ_LS* panel = tc_comp.Get()) nodesteps::SetShown(panel->obj_Close, false);
}

// Gives the trigger bubble the same hold time that ShowChat sets for its own.
void AT_Issue_WuZeiJinQi::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kBubbleSeconds;
}

void AT_Issue_WuZeiJinQi::InitATItem() {
    AT_IssueTask::InitATItem();
    if (TC_Game3_WZJQ_LS* panel = tc_comp.Get()) panel->TriggerGame(*this);
}

void AT_Issue_WuZeiJinQi::ShowChat() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    AT_TriggerElement* giver = triggerEle.Get();
    ATTriggerChatModel* bubble =
        level && giver ? level->GetIssueTaskChat(giver->isTopElement) : nullptr;
    // Stored even when null, so ChatEnd then has no bubble to end.
    chatModel = bubble;
    if (!bubble) return;
    bubble->chatStrDuringTime = kBubbleSeconds;
    // Set before the call, so a callback that runs at once still leaves the flag false.
    isChatAni = true;
    bubble->ShowChat(givertask::ChatAnchor(giver), triggerChatStr, GetChatStr(),
                     engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
}

void AT_Issue_WuZeiJinQi::ChatEnd() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
}

void AT_Issue_WuZeiJinQi::TaskGot() {
    AT_IssueTask::TaskGot();
    // The flag is read after the base call; while it is false, the close button stays as it was
    // and SetCanClose is not called.
    if (!isTaskGet) return;
    ShowClose();
    if (TC_Game3_WZJQ_LS* panel = tc_comp.Get()) panel->SetCanClose(true);
}

void AT_Issue_WuZeiJinQi::CloseTask() {
    AT_IssueTask::CloseTask();
    // Closing restores the button whether or not the task was taken, so TriggerTask's hiding does
    // not outlast it.
    ShowClose();
}

void AT_Issue_WuZeiJinQi::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (TC_Game3_WZJQ_LS* panel = tc_comp.Get()) panel->StopScene();
}

QV_COMPONENT(AT_Issue_WuZeiJinQi);
