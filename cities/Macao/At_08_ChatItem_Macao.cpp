/*
 * Shows a speaker's lines through one pooled bubble that _model keeps between calls. ShowChat
 * fetches the bubble if none is held, grows it in, hands it the text and starts a separate timer
 * that shrinks it. ResetPos and SetShown act on the held bubble and do nothing before the first
 * line has fetched one.
 */
#include "cities/Macao/At_08_ChatItem_Macao.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/NormalChatModel.h"

namespace tw = engine::tween;

void At_08_ChatItem_Macao::Describe(engine::Fields<At_08_ChatItem_Macao>& f) {
    (void)f;
}

void At_08_ChatItem_Macao::ShowChat(const std::string& content, std::function<void()> endAction,
                                    bool isAutoHide) {
    if (!_model.Get()) {
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        PoolManager* pools = PoolManager::Instance();
        PoolCaCheObj* pool = pools ? pools->chatModel.Get() : nullptr;
        engine::Node* layer = level ? level->ChatModelTopTran() : nullptr;
        if (pool && layer) _model = pool->Get<NormalChatModel>(layer);
    }
    NormalChatModel* bubble = _model.Get();
    if (!bubble) {
        // With no bubble to show, the end action still runs, at once and before ShowChat returns,
        // so a caller that waits for it is not left hanging.
        engine::Log::Error("At_08_ChatItem_Macao: 无法显示对话: " + content);
        if (endAction) endAction();
        return;
    }
    engine::Node* node = bubble->GetNode();
    node->SetActive(true);
    // Ends a shrink still running from the line before, which would otherwise pull against the new
    // growth.
    tw::KillTweens(node);
    tw::ScaleTo(node, 1, kScaleSeconds);
    bubble->chatStrDuringTime = kHoldSeconds;
    bubble->ShowChat(
        GetNode()->Position(), content,
        [endAction = std::move(endAction)](NormalChatModel*) {
            if (endAction) endAction();
        },
        nullptr, 0, ChatOffset::mid, isAutoHide);
    // The timer holds its own handle to this bubble, so it does nothing if the bubble is gone by
    // then. Growth runs from 0 to 0.3 s, the shrink from 2 to 2.3 s.
    engine::Handle<NormalChatModel> kept(bubble);
    PXUtils::TimeTween(kHoldSeconds, {},
                       engine::Guard(this,
                                     [kept] {
                                         if (NormalChatModel* m = kept.Get())
                                             tw::ScaleTo(m->GetNode(), 0, kScaleSeconds);
                                     }))
        .SetTarget(this);
}

// Moves the held bubble to where the speaker is now; ShowChat passes the position only at the time
// of the call.
void At_08_ChatItem_Macao::ResetPos() {
    if (NormalChatModel* bubble = _model.Get())
        bubble->GetNode()->SetPosition(GetNode()->Position());
}

void At_08_ChatItem_Macao::SetShown(bool shown) {
    if (NormalChatModel* bubble = _model.Get()) bubble->GetNode()->SetActive(shown);
}

QV_COMPONENT(At_08_ChatItem_Macao);
