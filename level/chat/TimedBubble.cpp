/*
 * Borrows a chat bubble from the level's pool, gives it the caller's look and shows it with an end
 * callback that returns it to the pool before telling the caller.
 */
#include "level/chat/TimedBubble.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"

namespace timedbubble {

NormalChatModel* Show(engine::Vec3 at, const std::string& line, const Look& look,
                      std::function<void()> ended) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    engine::Node* layer =
        level ? (look.top ? level->ChatModelTopTran() : level->ChatModelMidTran()) : nullptr;
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
    NormalChatModel* bubble = pool && layer ? pool->Get<NormalChatModel>(layer) : nullptr;
    if (!bubble) {
        engine::Log::Error("timedbubble: 无法显示对话: " + line);
        // On this path the callback runs before Show returns, so it must not rely on the caller
        // having stored the result.
        if (ended) ended();
        return nullptr;
    }
    // The pool resets nothing, so every part of the look is set here.
    bubble->chatStrDuringTime = look.holdSeconds;
    bubble->SetCutTextState(look.cutLines);
    bubble->oneLineMaxStrCount = look.lineLength;
    // The final true is essential: without auto-hide the end step would run as soon as the pop-in
    // completes, and the bubble would be pooled after about 0.25 s.
    bubble->ShowChat(
        at, line,
        [ended = std::move(ended)](NormalChatModel* m) {
            m->InPool(0);
            if (ended) ended();
        },
        nullptr, look.colorType, look.offset, true);
    return bubble;
}

}  // namespace timedbubble
