/*
 * Shows and ends one bubble with the item's own line. ClickChat builds the look, shows the bubble
 * and raises isShowingChat, which keeps a second call from starting another; the callback given to
 * Show, or CloseChat, lowers it again.
 */
#include "cities/QH/AT_TaskItem_Talk_QH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"

void AT_TaskItem_Talk_QH::Describe(engine::Fields<AT_TaskItem_Talk_QH>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_Talk_QH::colorIndex);
}

void AT_TaskItem_Talk_QH::ClickChat() {
    if (isShowingChat || chatStr.empty()) return;
    isShowingChat = true;
    timedbubble::Look look;
    look.holdSeconds = kHoldSeconds;
    look.colorType = colorIndex;
    look.offset = chatOffset;
    look.top = TalksOnTop();
    look.lineLength = strLimit;
    engine::Node* anchor = ChatPos();
    // An item without an anchor node speaks from its own position.
    const engine::Vec3 at = anchor ? anchor->Position() : GetNode()->Position();
    nomalChat = timedbubble::Show(at, chatStr, look, engine::Guard(this, [this] {
                                      isShowingChat = false;
                                      nomalChat = {};
                                  }));
}

void AT_TaskItem_Talk_QH::CloseChat() {
    if (!isShowingChat) return;
    // The handle can be empty by now, so the flag falls either way.
    if (NormalChatModel* bubble = nomalChat.Get()) bubble->EndChat();
    isShowingChat = false;
}

QV_COMPONENT(AT_TaskItem_Talk_QH);
