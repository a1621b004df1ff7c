/*
 * Plays one opponent: its place, its speech bubble, its attack and its fall. RecordStartState has
 * to run before the first ResetState, which returns the opponent to the recorded place and line.
 * Speech is tracked by chatModel and isShowingChat together, and EndChat clears both. Die and
 * ResetState are opposites: one stops taps and hides the node, the other undoes this.
 */
#include "cities/XA/AT_Task5_JYZJ_Ani_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"

void AT_Task5_JYZJ_Ani_XA::Describe(engine::Fields<AT_Task5_JYZJ_Ani_XA>& f) {
    f.Base<ChatElement>();
    f.Field("ske", &AT_Task5_JYZJ_Ani_XA::ske);
}

void AT_Task5_JYZJ_Ani_XA::RecordStartState() {
    startPos = GetNode()->LocalPosition();
    startChat = chatStr;
}

void AT_Task5_JYZJ_Ani_XA::ResetState() {
    GetNode()->SetLocalPosition(startPos);
    EndChat();
    chatStr = startChat;
    GetNode()->SetActive(true);
    if (::ElementContent* content = ElementContent()) content->SetClickState(true);
}

void AT_Task5_JYZJ_Ani_XA::EndChat() {
    // Closing the bubble is not enough: with isShowingChat left true, OnClickChat would refuse the
    // next line.
    if (NormalChatModel* bubble = chatModel.Get()) bubble->EndChat();
    chatModel = nullptr;
    isShowingChat = false;
}

void AT_Task5_JYZJ_Ani_XA::InitPos(engine::Vec3 pos, const std::string& chat) {
    GetNode()->SetLocalPosition(pos);
    chatStr = chat;
}

void AT_Task5_JYZJ_Ani_XA::InitChat(const std::string& chat) {
    // The running line is ended first, since OnClickChat ignores a call while one is showing.
    EndChat();
    chatStr = chat;
    ClickChat();
}

void AT_Task5_JYZJ_Ani_XA::PlayAttackAni() {
    if (engine::UiSkeletonPlayer* s = ske.Get()) s->AddAnimation(0, kAttack, false);
}

void AT_Task5_JYZJ_Ani_XA::Die() {
    EndChat();
    if (::ElementContent* content = ElementContent()) content->SetClickState(false);
    // The node stays visible for another 0.5 s before it hides; its bubble and taps are gone at
    // once.
    PXUtils::TimeTween(0.5f, {}, engine::Guard(this, [this] { GetNode()->SetActive(false); }))
        .SetTarget(this);
}

void AT_Task5_JYZJ_Ani_XA::OnClickChat() {
    // One bubble at a time, and an opponent without a line stays silent.
    if (isShowingChat || chatStr.empty()) return;
    isShowingChat = true;
    timedbubble::Look look;
    look.holdSeconds = 1.5f;
    look.lineLength = strLimit;
    look.top = true;
    engine::Node* anchor = ChatPos();
    chatModel = timedbubble::Show(anchor ? anchor->Position() : GetNode()->Position(), chatStr,
                                  look, engine::Guard(this, [this] {
                                      // When the bubble ends by itself, the same two fields are
                                      // cleared as in EndChat, so the next line can show.
                                      chatModel = nullptr;
                                      isShowingChat = false;
                                  }));
}

QV_COMPONENT(AT_Task5_JYZJ_Ani_XA);
