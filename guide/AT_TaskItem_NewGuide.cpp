/*
 * Lends a tutorial character one speech bubble from the shared chat pool. ShowChat gives back a
 * bubble still held before it takes a new one. The bubble returns either through its own end
 * callback or through HideChat, and both clear normalChatModel, so the handle stands for a bubble
 * still on loan.
 */
#include "guide/AT_TaskItem_NewGuide.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"

void AT_TaskItem_NewGuide::Describe(engine::Fields<AT_TaskItem_NewGuide>& f) {
    f.Base<AT_TaskItem>();
}

void AT_TaskItem_NewGuide::ShowChat(const std::string& str) {
    HideChat();
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    NormalChatModel* bubble =
        pool && level ? pool->Get<NormalChatModel>(level->ChatModelTopTran()) : nullptr;
    // With no pool, level or bubble the line is logged and dropped; the earlier bubble has already
    // gone back.
    if (!bubble) {
        engine::Log::Error("AT_TaskItem_NewGuide: 没有对话气泡池 " + GetNode()->Name());
        return;
    }
    normalChatModel = bubble;
    bubble->chatStrDuringTime = kChatSeconds;
    engine::Node* anchor = ChatPos();
    const engine::Vec3 pos = anchor ? anchor->Position() : GetNode()->Position();
    bubble->ShowChat(pos, str,
                     engine::Guard(this,
                                   [this](NormalChatModel* ended) {
                                       // Cleared before the return, so a later HideChat finds
                                       // nothing to give back a second time.
                                       normalChatModel.Reset();
                                       if (ended) ended->InPool(0);
                                   }),
                     nullptr, colorType, chatOffset, true);
}

void AT_TaskItem_NewGuide::HideChat() {
    NormalChatModel* bubble = normalChatModel.Get();
    normalChatModel.Reset();
    if (!bubble) return;
    // Its end step must not run later: by then the pool may have lent the
    // bubble to someone else.
    bubble->endChatCallBack = nullptr;
    bubble->EndChat();
    bubble->InPool(0);
}

QV_COMPONENT(AT_TaskItem_NewGuide);
