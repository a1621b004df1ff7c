/*
 * Shows a guest's timed line and lets it be ended early. The running number showing_ ties a bubble
 * to its own end callback, so a late callback cannot clear the state of a newer bubble.
 */
#include "cities/HB/AT_TaskItem_FGJX_HB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_TaskItem_FGJX_HB::Describe(engine::Fields<AT_TaskItem_FGJX_HB>& f) {
    f.Base<AT_TaskItem_Colored>();
}

void AT_TaskItem_FGJX_HB::ClickChat() {
    engine::Log::Info("ClickChat");
    if (isShowingChat || IsSilentLine(chatStr)) return;
    isShowingChat = true;
    timedbubble::Look look;
    look.holdSeconds = kLineSeconds;
    look.lineLength = strLimit;
    look.colorType = ChatColorType();
    look.top = true;
    const int showing = ++showing_;
    nomalChat = timedbubble::Show(givertask::ChatAnchor(this), chatStr, look,
                                  engine::Guard(this, [this, showing] {
                                      if (showing != showing_) return;  // closed early
                                      isShowingChat = false;
                                      nomalChat = nullptr;
                                  }));
}

void AT_TaskItem_FGJX_HB::CloseChat() {
    NormalChatModel* bubble = nomalChat.Get();
    if (!bubble || !isShowingChat) return;
    // Raised before EndChat, so that an end callback of this bubble finds another number and
    // leaves the state alone: shown as 1, the count is now 2.
    ++showing_;
    nomalChat = nullptr;
    bubble->EndChat();
    isShowingChat = false;
}

QV_COMPONENT(AT_TaskItem_FGJX_HB);
