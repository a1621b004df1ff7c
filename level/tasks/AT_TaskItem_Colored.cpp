/*
 * Answers a tap on a task item with a bubble that the level shows, in the colour and offset given
 * by the virtual hooks. A tap is ignored while isShowingChat is set or when the line is silent.
 */
#include "level/tasks/AT_TaskItem_Colored.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_TaskItem_Colored::Describe(engine::Fields<AT_TaskItem_Colored>& f) {
    f.Base<AT_TaskItem>();
}

void AT_TaskItem_Colored::OnClickChat() {
    if (isShowingChat || IsSilentLine(chatStr)) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) {
        engine::Log::Error("AT_TaskItem_Colored \"" + Name() +
                           "\": no level manager to show its line");
        return;
    }
    // Set only once the level manager is found, so a failed tap does not block the next.
    isShowingChat = true;
    engine::Node* anchor = ChatPos();
    engine::Vec3 pos = anchor ? anchor->Position() : GetNode()->Position();
    level->ShowNormalChat_AutoRecycle(
        chatStr, pos, isTopElement, engine::Guard(this, [this] { OnChatEnd(); }),
        isChatFollowTarget ? anchor : nullptr, strLimit, BubbleColorType(), BubbleOffset());
}

QV_COMPONENT(AT_TaskItem_Colored);
