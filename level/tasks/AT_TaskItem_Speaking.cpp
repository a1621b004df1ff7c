#include "level/tasks/AT_TaskItem_Speaking.h"

#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/chat/TimedBubble.h"

void AT_TaskItem_Speaking::Describe(engine::Fields<AT_TaskItem_Speaking>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_Speaking::colorIndex);
}

void AT_TaskItem_Speaking::ClickChat() {
    if (isShowingChat) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    engine::Node* top = level ? level->ChatModelTopTran() : nullptr;
    timedbubble::Look look;
    look.holdSeconds = SpeakSeconds();
    look.colorType = colorIndex;
    look.offset = BubbleOffset();
    // The top layer is hidden while no panel is open: a bubble there would
    // never show.
    look.top = top && top->ActiveInHierarchy();
    engine::Node* anchor = ChatPos();
    isShowingChat = true;
    // A bubble closed early ends later than the next one starts: only the
    // showing one's end lets the item speak again.
    const int showing = ++shows_;
    NormalChatModel* bubble = timedbubble::Show(anchor ? anchor->Position() : GetNode()->Position(),
                                                chatStr, look, engine::Guard(this, [this, showing] {
                                                    if (showing != shows_) return;
                                                    isShowingChat = false;
                                                    nomalChat = nullptr;
                                                }));
    if (showing == shows_ && isShowingChat) nomalChat = bubble;
}

void AT_TaskItem_Speaking::CloseChat() {
    if (NormalChatModel* bubble = nomalChat.Get()) bubble->EndChat();
    nomalChat = nullptr;
    isShowingChat = false;
    ++shows_;
}
