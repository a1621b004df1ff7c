/*
 * Runs the find bar: it counts tapped targets, scrolls the strip, shows progress, opens the
 * settlement on the last find and spends magnifying glasses. GetRandomChatEle must have delivered
 * the targets, and allClickFindCount must be set, before taps arrive. _randomChatEles keeps the
 * full list, while _chatElePoolForMagnifying shrinks with each find and is what a glass picks
 * from. The glass count lives in the delegation save, which is looked up again for each use.
 */
#include "level/end/FindItemsBarManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/DelegationDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ChatElement.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

void FindItemsBarManager::Describe(engine::Fields<FindItemsBarManager>& f) {
    using F = FindItemsBarManager;
    f.Field("_FindGridItems", &F::_FindGridItems);
    f.Field("allClickFindCount", &F::allClickFindCount);
    f.Field("progressImg", &F::progressImg);
    f.Field("progressText", &F::progressText);
    f.Field("_settlementUIManager", &F::_settlementUIManager);
    f.Field("magnifyingCountText", &F::magnifyingCountText);
    f.Field("adImg", &F::adImg);
    f.Field("tipsText", &F::tipsText);
    f.Field("magnifyingCount", &F::magnifyingCount);
    f.Method("Z_CLickMagnifying", &FindItemsBarManager::Z_CLickMagnifying);
}

namespace tw = engine::tween;

namespace {

// A handle whose object is gone reads as null and would match a null e, so callers rule out null
// first.
bool Contains(const std::vector<engine::Handle<ChatElement>>& list, const ChatElement* e) {
    return std::any_of(list.begin(), list.end(),
                       [e](const engine::Handle<ChatElement>& h) { return h.Get() == e; });
}

}  // namespace

void FindItemsBarManager::OnCreate() {
    if (!_dUIScrollRect) _dUIScrollRect = GetComponent<DUIScrollRect>();
    if (DUIScrollRect* scroll = _dUIScrollRect.Get()) scroll->SetNormalizedPosition({0, 0.5f});
    if (engine::Image* img = progressImg.Get()) img->SetFillAmount(0);
    if (engine::Text* t = progressText.Get()) t->SetText("0%");
}

void FindItemsBarManager::OnStart() {
    Delegation();
    ShowGlassCount();
}

// Use the returned pointer, not an older _delegationDataAsset: the member is refreshed only here
// and becomes null when there is no data manager.
DelegationDataAsset* FindItemsBarManager::Delegation() {
    DataManager* data = DataManager::Instance();
    _delegationDataAsset = data ? &data->localSaveStruct.delegationDataAsset : nullptr;
    return _delegationDataAsset;
}

void FindItemsBarManager::ShowGlassCount() {
    DelegationDataAsset* save = Delegation();
    // A missing save counts as 0 glasses, so the ad sign is shown in place of the number and the
    // tip.
    const int count = save ? save->magnifyingGlassCount : 0;
    if (engine::Text* t = magnifyingCountText.Get()) t->SetText(std::to_string(count));
    const bool none = count < 1;
    popup::SetShown(adImg, none);
    popup::SetShown(tipsText, !none);
    if (engine::Text* t = magnifyingCountText.Get()) t->GetNode()->SetActive(!none);
}

void FindItemsBarManager::ShowProgress() {
    // The text is truncated to whole per cent while the bar takes the exact fraction: 2 of 3 found
    // shows "66%" beside a fill of about 0.667.
    if (engine::Text* t = progressText.Get()) t->SetText(std::to_string(GetProgress()) + "%");
    if (engine::Image* img = progressImg.Get())
        img->SetFillAmount(allClickFindCount > 0 ? static_cast<float>(nowClickFindCount) /
                                                       static_cast<float>(allClickFindCount)
                                                 : 0.0f);
}

FindGridItem* FindItemsBarManager::GridAt(int i) {
    if (i < 0 || i >= static_cast<int>(_FindGridItems.size())) return nullptr;
    return _FindGridItems[static_cast<size_t>(i)].Get();
}

bool FindItemsBarManager::GetGrade() {
    DeleationFindMgr* mgr = DeleationFindMgr::Instance();
    return mgr && mgr->GetNowGrade();
}

// Adds the target to both lists but leaves allClickFindCount alone. That count has to equal the
// number of targets handed over, or the last find won't be recognised.
void FindItemsBarManager::GetRandomChatEle(ChatElement* ele) {
    if (!ele) return;
    _randomChatEles.emplace_back(ele);
    _chatElePoolForMagnifying.emplace_back(ele);
}

void FindItemsBarManager::ClickFindChatElement(ChatElement* ele) {
    if (!ele || !Contains(_randomChatEles, ele)) {
        engine::Log::Error("FindItemsBarManager: 点击的不是寻找目标");
        return;
    }
    const int i = ele->_findItemIndex;
    FindGridItem* tile = GridAt(i);
    // Found targets have left the glass pool; the tile says so too when it exists.
    const bool found = tile ? tile->isFound : !Contains(_chatElePoolForMagnifying, ele);
    if (found) return;

    ++nowClickFindCount;
    // Found targets have returned above, so the count passes each value once and the settlement
    // starts a single time.
    if (nowClickFindCount == allClickFindCount) {
        TaskProxy::TriggerTask(TaskType::DelegationCompletem, 1);
        SettlementUIManager* ends = _settlementUIManager.Get();
        SettlementPanelWindow_Find* panel = ends ? ends->SettlementPanelFind() : nullptr;
        SettlementAniWindow* ribbon = ends ? ends->SettlementAni() : nullptr;
        if (panel) panel->isAutomaticExit = true;
        // The ribbon receives the opening step as a callback and may run it later. The handle
        // turns it into a no-op if the panel has gone by then.
        engine::Handle<SettlementPanelWindow_Find> p(panel);
        auto openPanel = [p] {
            if (SettlementPanelWindow_Find* w = p.Get()) w->OpenWindow();
        };
        if (ribbon) {
            ribbon->OpenWindow(openPanel);
        } else {
            // Without a ribbon the panel opens directly, so the run still reaches its settlement.
            engine::Log::Error("FindItemsBarManager: 没有结算窗口");
            openPanel();
        }
    }

    // This and the removal below make a second tap return early: through the tile's isFound, or
    // through absence from the pool when there is no tile. The removal also stops a glass from
    // pointing at a found target.
    if (tile) tile->SetGrid();
    auto& pool = _chatElePoolForMagnifying;
    pool.erase(
        std::remove_if(pool.begin(), pool.end(),
                       [ele](const engine::Handle<ChatElement>& h) { return h.Get() == ele; }),
        pool.end());

    // Two quick finds would otherwise have two tweens driving the same scroll position.
    _tween.Kill();
    if (DUIScrollRect* scroll = _dUIScrollRect.Get(); scroll && allClickFindCount > 0) {
        // With 10 targets, tile 3 scrolls to 0.3 and tile 9 to 1.0. The last tile needs its own
        // case because i / count would stop at 0.9.
        const float x = i == allClickFindCount - 1
                            ? 1.0f
                            : static_cast<float>(i) / static_cast<float>(allClickFindCount);
        _tween = tw::To(
            scroll, [](DUIScrollRect& s) { return s.NormalizedPosition(); },
            [](DUIScrollRect& s, engine::Vec2 v) { s.SetNormalizedPosition(v); },
            engine::Vec2{x, 0.5f}, 0.2f);
    }
    ShowProgress();
}

// Spends one glass to point out a random target not yet found, or asks for an ad when no glass is
// left. With no target remaining it returns before either, so nothing is charged.
void FindItemsBarManager::Z_CLickMagnifying() {
    auto& pool = _chatElePoolForMagnifying;
    // Targets destroyed since they were handed over are dropped first, because the pick below uses
    // its target without a null test.
    pool.erase(std::remove_if(pool.begin(), pool.end(),
                              [](const engine::Handle<ChatElement>& h) { return !h; }),
               pool.end());
    if (pool.empty()) return;
    DelegationDataAsset* save = Delegation();
    if (!save) {
        engine::Log::Error("FindItemsBarManager: 没有存档，放大镜不可用");
        return;
    }

    if (save->magnifyingGlassCount < 1) {
        // One ad request at a time: the flag is cleared by the result, good or bad, and also when
        // the ad did not start. Missing either would leave the button without effect at zero
        // glasses.
        if (glassAdAsked_) return;
        ADMgr* ads = ADMgr::Instance();
        if (!ads) {
            engine::Log::Error("FindItemsBarManager: 没有广告服务");
            return;
        }
        glassAdAsked_ = true;
        const bool started =
            ads->PlayAD(engine::Guard(this,
                                      [this](bool ok) {
                                          glassAdAsked_ = false;
                                          if (!ok) {
                                              PXUtils::DLog("看广告失败，无法跳过");
                                              return;
                                          }
                                          // The save is looked up again, since the pointer fetched
                                          // before the ad may be out of date by now. The ad only
                                          // refills, from 0 to 5; another click is needed to use a
                                          // glass.
                                          if (DelegationDataAsset* d = Delegation())
                                              d->magnifyingGlassCount += kGlassesPerAd;
                                          ShowGlassCount();
                                      }),
                        kGlassAdType, LevelSceneMananger::CurrentLevelID());
        if (!started) glassAdAsked_ = false;
        return;
    }

    // Relies on the upper bound being exclusive: with 3 targets left the pick is 0, 1 or 2. The
    // target stays in the pool until it is tapped, so a later glass may choose it again.
    const int pick = engine::Random::Int(0, static_cast<int>(pool.size()));
    ChatElement* target = pool[static_cast<size_t>(pick)].Get();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->HelpFind(target->ElementContent(), 0);
    save->magnifyingGlassCount -= 1;
    TaskProxy::TriggerTask(TaskType::UsePorp, 1);
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("fdj_sy", std::to_string(LevelSceneMananger::CurrentLevelID()),
                        GetGrade() ? "1" : "0");
    ShowGlassCount();
}

int FindItemsBarManager::GetCoins() {
    DeleationFindMgr* mgr = DeleationFindMgr::Instance();
    const int64_t price = mgr ? mgr->GetNowUnityPrice() : 0;
    // Multiplied in 64 bits and then clamped, so a product beyond the int range ends at its limit
    // instead of wrapping. Without a manager the price is 0, and so are the coins.
    const int64_t coins = static_cast<int64_t>(nowClickFindCount) * price;
    return static_cast<int>(std::clamp<int64_t>(coins, INT_MIN, INT_MAX));
}

int FindItemsBarManager::GetProgress() {
    if (allClickFindCount <= 0) return 0;
    // Multiplying first matters in integer arithmetic: 7 of 9 gives 700 / 9 = 77, while 7 / 9
    // would already be 0. The result reaches 100 only when the counts are equal.
    return nowClickFindCount * 100 / allClickFindCount;
}

bool FindItemsBarManager::JudgeIsAllFound() {
    // Also true while both counts are 0, so the answer means something only once allClickFindCount
    // has been set.
    return nowClickFindCount == allClickFindCount;
}

QV_COMPONENT(FindItemsBarManager);
