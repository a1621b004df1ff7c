/*
 * Shows the buffalo's line in a bubble that recycles itself and plays the moo with it.
 */
#include "cities/TT/ChatElement_LSHY_Niu_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void ChatElement_LSHY_Niu_TT::Describe(engine::Fields<ChatElement_LSHY_Niu_TT>& f) {
    f.Base<AT_TaskItem>();
}

void ChatElement_LSHY_Niu_TT::OnClickChat() {
    // A tap during a running bubble or on a silent line does nothing, so no moo sounds either.
    if (isShowingChat || IsSilentLine(chatStr)) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        engine::Log::Error("ChatElement_LSHY_Niu_TT: 没有关卡管理器，无法说话");
        return;
    }
    isShowingChat = true;
    engine::Node* anchor = ChatPos();
    // Without a chat anchor the bubble appears at the element's own node and has nothing to
    // follow.
    const engine::Vec3 pos = anchor ? anchor->Position() : GetNode()->Position();
    level->ShowNormalChat_AutoRecycle(
        chatStr, pos, isTopElement, engine::Guard(this, [this] { OnChatEnd(); }),
        isChatFollowTarget ? anchor : nullptr, strLimit, 0, chatOffset);
    level->PlayLevelAudio(kMooClip);
}

QV_COMPONENT(ChatElement_LSHY_Niu_TT);
