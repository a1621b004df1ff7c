#include "cities/JL/JLVoicedItem.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"

void JLVoicedItem::Describe(engine::Fields<JLVoicedItem>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &JLVoicedItem::colorIndex);
}

void JLVoicedItem::ClickChat() {
    if (isShowingChat) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    engine::Node* top = level ? level->ChatModelTopTran() : nullptr;
    timedbubble::Look look;
    look.holdSeconds = SpeakSeconds();
    look.colorType = colorIndex;
    // The top layer is hidden while no panel is open: a bubble there would
    // never show.
    look.top = top && top->ActiveInHierarchy();
    engine::Node* anchor = ChatPos();
    isShowingChat = true;
    const int showing = ++shows_;
    NormalChatModel* bubble = timedbubble::Show(anchor ? anchor->Position() : GetNode()->Position(),
                                                chatStr, look, engine::Guard(this, [this, showing] {
                                                    if (showing != shows_) return;
                                                    isShowingChat = false;
                                                    nomalChat = nullptr;
                                                }));
    if (showing == shows_ && isShowingChat) nomalChat = bubble;
}

void JLVoicedItem::CloseChat() {
    NormalChatModel* bubble = nomalChat.Get();
    if (!bubble) return;
    bubble->EndChat();
    nomalChat = nullptr;
    isShowingChat = false;
    ++shows_;
}
