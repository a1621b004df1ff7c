/*
 * Lends pooled bubbles to openers and makes sure they learn when a bubble ends. The normal bubbles
 * share one path: TakeChatModel fetches and presets a model, ShowChat gets an end step, and that
 * step returns the model to its pool before the opener's callback runs. Top bubbles are also
 * recorded in two parallel lists, which RemoveTop shrinks one by one and CloseAllTopChatModel
 * empties at once. Reward and giver bubbles are handed to the caller instead of being tracked
 * here.
 */
#include "level/chat/ChatMananger.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/pools/PoolCaCheObj.h"
#include "foundation/pools/PoolManager.h"
#include "level/chat/ATCountShowChatModel.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/NormalChatModel.h"

using engine::Handle;
using engine::Node;

namespace {

// The pool of the scene's pool manager picked by `member`; null, logged, when
// the scene has no such pool.
PoolCaCheObj* PoolOf(Handle<PoolCaCheObj> PoolManager::*member, const char* what) {
    // A missing pool manager and an unset pool handle both end in the same log line and null, so
    // callers need a single check.
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? (pools->*member).Get() : nullptr;
    if (!pool) engine::Log::Error(std::string("ChatMananger: the scene has no pool of ") + what);
    return pool;
}

// Fade time of an ended bubble, after which its opener hears of the end.
constexpr float kEndFade = 0.2f;

}  // namespace

// Both lists are emptied together because RemoveTop uses one index for the two. Callbacks still
// stored are dropped without being run.
void ChatMananger::Init() {
    NormalChatModels.clear();
    topEnds_.clear();
}

NormalChatModel* ChatMananger::TakeChatModel(Node* parent) {
    PoolCaCheObj* pool = PoolOf(&PoolManager::chatModel, "chat bubbles");
    NormalChatModel* model = pool ? pool->Get<NormalChatModel>(parent) : nullptr;
    if (!model) return nullptr;
    // Applied at each take, before ShowChat, whichever opener used the pooled bubble last.
    model->SetCutTextState(true);
    model->chatStrDuringTime = kAutoRecycleHoldTime;
    return model;
}

void ChatMananger::ShowNormalChat_AutoRecycle_Top(const std::string& chatStr, engine::Vec3 chatPos,
                                                  Node* parent,
                                                  std::function<void()> endChatCallBack,
                                                  int strLimit, int colorType, ChatOffset offset) {
    NormalChatModel* model = TakeChatModel(parent);
    if (!model) {
        // Nothing to wait for: the opener must not stay in its showing state.
        if (endChatCallBack) endChatCallBack();
        return;
    }
    model->oneLineMaxStrCount = strLimit;
    // The end step may outlive this manager, so it holds a handle instead of a bare this. With the
    // manager gone the bubble still returns to its pool, but the stored callback is not run.
    Handle<ChatMananger> self(this);
    model->ShowChat(
        chatPos, chatStr,
        [self](NormalChatModel* m) {
            m->InPool(0);
            if (ChatMananger* mgr = self.Get()) mgr->RemoveTop(m);
        },
        nullptr, colorType, offset, true);
    // These two pushes make one entry: position k in one list belongs to position k in the other,
    // and later removals must keep it so.
    NormalChatModels.emplace_back(model);
    topEnds_.push_back(std::move(endChatCallBack));
}

void ChatMananger::RemoveTop(NormalChatModel* model) {
    for (size_t i = 0; i < NormalChatModels.size(); ++i) {
        if (NormalChatModels[i].Get() != model) continue;
        // The callback is moved out and both entries are erased before it runs, so a callback that
        // opens or closes top bubbles finds matching lists. If the second of three bubbles ends,
        // index 1 leaves both lists and the third entry moves down to it. A model that is not
        // listed changes nothing.
        std::function<void()> end = std::move(topEnds_[i]);
        NormalChatModels.erase(NormalChatModels.begin() + static_cast<std::ptrdiff_t>(i));
        topEnds_.erase(topEnds_.begin() + static_cast<std::ptrdiff_t>(i));
        if (end) end();
        return;
    }
}

void ChatMananger::ShowNormalChat_AutoRecycle_Mid(const std::string& chatStr, engine::Vec3 chatPos,
                                                  Node* parent,
                                                  std::function<void()> endChatCallBack,
                                                  Node* target, int strLimit, int colorType,
                                                  ChatOffset offset) {
    NormalChatModel* model = TakeChatModel(parent);
    if (!model) {
        if (endChatCallBack) endChatCallBack();
        return;
    }
    model->oneLineMaxStrCount = strLimit;
    model->ShowChat(
        chatPos, chatStr,
        [end = std::move(endChatCallBack)](NormalChatModel* m) {
            m->InPool(0);
            if (end) end();
        },
        target, colorType, offset, true);
}

void ChatMananger::CloseAllTopChatModel() {
    // Both lists are taken over before any bubble is ended, so bubbles opened later start a fresh
    // list and no callback can be run a second time through RemoveTop.
    std::vector<Handle<NormalChatModel>> models = std::move(NormalChatModels);
    std::vector<std::function<void()>> ends = std::move(topEnds_);
    NormalChatModels.clear();
    topEnds_.clear();
    for (auto& h : models) {
        NormalChatModel* model = h.Get();
        // A bubble that no longer exists is skipped, yet its callback stays in ends and its opener
        // is still told.
        if (!model) continue;
        // The opener hears of the end from here, not from the bubble: once
        // back in its pool the bubble may be shown again within the fade,
        // which would drop a pending end step and leave the opener waiting.
        model->endChatCallBack = nullptr;
        model->EndChat();
        model->InPool(0);
    }
    // Calling an empty std::function throws, so openers without a callback are filtered out first;
    // if none remain, no tween is started.
    std::erase_if(ends, [](const std::function<void()>& f) { return !f; });
    if (ends.empty()) return;
    // One tween serves all the callbacks, which then run in the order their bubbles were opened.
    PXUtils::TimeTween(kEndFade, {}, [ends = std::move(ends)] {
        for (const auto& end : ends) end();
    }).SetTarget(this);
}

void ChatMananger::ShowATDisAppearChat(const std::string& chatStr, engine::Vec3 chatPos,
                                       Node* parent, std::function<void()> endChatCallBack) {
    PoolCaCheObj* pool = PoolOf(&PoolManager::aTCountShowChatModel, "brief bubbles");
    ATCountShowChatModel* model = pool ? pool->Get<ATCountShowChatModel>(parent) : nullptr;
    if (!model) {
        if (endChatCallBack) endChatCallBack();
        return;
    }
    // With a handle, a bubble destroyed in the meantime is left alone while the opener's callback
    // still runs.
    Handle<ATCountShowChatModel> h(model);
    model->ShowChat(chatPos, chatStr, [h, end = std::move(endChatCallBack)] {
        if (ATCountShowChatModel* m = h.Get()) m->InPool(0);
        if (end) end();
    });
}

ATTaskRewardModel* ChatMananger::ShowTaskRewardChatPanel(AT_TaskBase* info, engine::Vec3 chatPos,
                                                         AT_CollectElement* element, Node* parent,
                                                         std::function<void()> endChatCallBack,
                                                         ChatOffset offset) {
    PoolCaCheObj* pool = PoolOf(&PoolManager::aTRewardModel, "reward bubbles");
    ATTaskRewardModel* model = pool ? pool->Get<ATTaskRewardModel>(parent) : nullptr;
    // Here the null result is the only signal: unlike the Show functions above, endChatCallBack is
    // not run when no bubble can be had.
    if (!model) return nullptr;
    model->OpenRewardPanel(info, chatPos, element, std::move(endChatCallBack), offset);
    // OpenRewardPanel's outcome is read from isOpen, so this test has to follow the call.
    if (!model->isOpen) {
        // Refused (no task): an unopened bubble must not stay out of its pool.
        model->InPool(0);
        return nullptr;
    }
    return model;
}

ATTriggerChatModel* ChatMananger::GetIssueTaskChat(Node* parent) {
    PoolCaCheObj* pool = PoolOf(&PoolManager::aTTriggerChatModel, "giver bubbles");
    // The bubble is not entered in any list here, so CloseAllTopChatModel does not reach it.
    return pool ? pool->Get<ATTriggerChatModel>(parent) : nullptr;
}

QV_COMPONENT(ChatMananger);
