/*
 * Plays a short dialogue after the grant and opens the way to the lock only at its end.
 * ClickTriggerEle notices the tap that grants the task and chains two waits: the first lets npc2
 * speak, the second runs SecondLine, which changes the giver's line and turns the element's box
 * on. CompleteTask turns the box off and gives npc2 its earlier line back.
 */
#include "cities/NX/AT_IssueTask_YXLP_NX.h"

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_YXLP_NX::Describe(engine::Fields<AT_IssueTask_YXLP_NX>& f) {
    using T = AT_IssueTask_YXLP_NX;
    f.Base<AT_IssueTask>();
    f.Field("npc2", &T::npc2);
    f.Field("elementContent", &T::elementContent);
}

void AT_IssueTask_YXLP_NX::OnStart() {
    AT_IssueTask::OnStart();
    static const engine::Action open = engine::Action::From([] { nxsteps::OpenPanel(kGameID); });
    if (::ElementContent* entry = elementContent.Get()) {
        entry->AddL_ClickAction(open);
        entry->SetBoxState(false);  // until the second line
    } else
        engine::Log::Error("AT_IssueTask_YXLP_NX: 没有设置密码锁入口");
}

void AT_IssueTask_YXLP_NX::OnTriggerGranted() {
    givertask::LoadTexts(npcChat, kFirstText);
}

void AT_IssueTask_YXLP_NX::ClickTriggerEle() {
    // Compared with the flag after the base call, so only the tap that turns isTaskTrigger from
    // false to true goes on. A later tap would otherwise restart the dialogue and could save a
    // dialogue line as npc2's own.
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    if (wasTriggered || !isTaskTrigger) return;
    if (ChatElement* person = npc2.Get()) {
        // Saved before Init_Chat hands over the new line, because CompleteTask needs the old one.
        npc2StartChat = person->chatStr;
        person->Init_Chat(1, true, npcChat[0]);
    }
    // The second wait starts in the first one's callback, so SecondLine runs 3 + 3 = 6 s after the
    // grant, even when npc2 is unset.
    PXUtils::TimeTween(kVoiceSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         if (ChatElement* person = npc2.Get()) person->ClickChat();
                                         PXUtils::TimeTween(
                                             kVoiceSeconds, {},
                                             engine::Guard(this, [this] { SecondLine(); }))
                                             .SetTarget(this);
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_YXLP_NX::SecondLine() {
    // The task can end during the waits; going on would turn the element's box on again after
    // CompleteTask had turned it off.
    if (IsTaskOver()) return;
    triggerChatStr = npcChat[1];
    if (ATTriggerChatModel* bubble = chatModel.Get()) {
        bubble->FlashChatStr(npcChat[1], GetChatStr(), true);
        isChatAni = true;
        bubble->ReShowChat(givertask::ChatAnchor(triggerEle.Get()),
                           engine::Guard(this, [this] { isChatAni = false; }));
    }
    if (::ElementContent* entry = elementContent.Get()) entry->SetBoxState(true);
}

void AT_IssueTask_YXLP_NX::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    if (::ElementContent* entry = elementContent.Get()) entry->SetBoxState(false);
    if (ChatElement* person = npc2.Get()) person->Init_Chat(0, true, npc2StartChat);
}

QV_COMPONENT(AT_IssueTask_YXLP_NX);
