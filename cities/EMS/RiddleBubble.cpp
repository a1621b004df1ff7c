/*
 * Takes a chat bubble from the shared pool, sets it up from the Look, and returns it when the chat
 * is over. Level, element, pool and layer are all checked first, so any gap ends in the one
 * failure branch.
 */
#include "cities/EMS/RiddleBubble.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/IElmement.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

namespace riddlebubble {

NormalChatModel* Show(IElmement* at, const std::string& line, const Look& look,
                      std::function<void()> ended) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
    engine::Node* layer = nullptr;
    if (level && at)
        layer = !look.middleLayer && at->isTopElement ? level->ChatModelTopTran()
                                                      : level->ChatModelMidTran();
    NormalChatModel* bubble = pool && layer ? pool->Get<NormalChatModel>(layer) : nullptr;
    if (!bubble) {
        engine::Log::Error("riddlebubble: 无法显示对话");
        if (ended) ended();
        return nullptr;
    }
    // Hold time and line cutting are set on every use, before the chat starts, because a pooled
    // bubble may keep its last user's values.
    bubble->chatStrDuringTime = look.holdSeconds;
    bubble->SetCutTextState(look.cutLines);
    bubble->ShowChat(
        givertask::ChatAnchor(at), line,
        [ended = std::move(ended)](NormalChatModel* m) {
            m->SetCutTextState(true);
            // Returned before `ended` runs, so a follow-up line shown from `ended` finds this
            // bubble already back.
            m->InPool(0);
            if (ended) ended();
        },
        nullptr, look.colorType, ChatOffset::mid, true);
    return bubble;
}

}  // namespace riddlebubble
