/*
 * Turns a task's request to speak into a timed bubble and keeps a handle to it, so CloseChat can
 * end it early.
 */
#include "cities/AH/AT_TaskItem_LSG_AH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"

void AT_TaskItem_LSG_AH::Describe(engine::Fields<AT_TaskItem_LSG_AH>& f) {
    f.Base<AT_TaskItem_Colored>();
}

void AT_TaskItem_LSG_AH::ClickChat() {
    if (isShowingChat || IsSilentLine(chatStr)) return;
    // Set before the bubble is shown, so a second call while it is up returns above instead of
    // stacking another one.
    isShowingChat = true;
    timedbubble::Look look;
    look.holdSeconds = kSpeakSeconds;
    look.colorType = colorIndex;
    look.lineLength = strLimit;
    look.top = true;
    engine::Node* anchor = ChatPos();
    // Without a chat anchor the bubble appears at the item's own node.
    nomalChat = timedbubble::Show(anchor ? anchor->Position() : GetNode()->Position(), chatStr,
                                  look, engine::Guard(this, [this] { OnChatEnd(); }));
}

void AT_TaskItem_LSG_AH::CloseChat() {
    if (NormalChatModel* bubble = nomalChat.Get(); bubble && isShowingChat) bubble->EndChat();
}

QV_COMPONENT(AT_TaskItem_LSG_AH);
