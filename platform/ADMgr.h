#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"

class SDKMananger;

// The one entry point for rewarded ads: spends a free-ad card when the player
// has one, else asks the SDK bridge to show an ad. Around every ad it mutes
// the audio and tells a running city level; after every ad watched to the
// reward it counts towards VIP and, for a VIP, towards free-ad cards.
//
// The bridge delivers a result once, to the request whose ad started; the
// bookkeeping here likewise runs only for an ad it saw start, so a repeated
// or late end counts nothing twice.
class ADMgr : public MonoSingleton<ADMgr> {
public:
    using ResultFn = std::function<void(bool)>;
    // The level's LevelSceneMananger::ChangeIsSeeAdvState, reached through a
    // hook because levels sit above this layer; false when no level manager
    // answered.
    using LevelAdStateFn = std::function<bool(bool isSeeAdv)>;

    void OnStart() override;
    void OnDestroy() override;

    // True when a card was spent or an ad started; false when no ad was
    // ready, in which case `_resultAc` is never called. `_resultAc` (may be
    // empty) receives true when the reward was earned. advType and advID
    // only label the request for analytics.
    bool PlayAD(ResultFn _resultAc, int advType, int advID);
    bool JudgeIsAdReady();
    // Asks the bridge for an ad unless one is ready.
    void LoadReward();
    void ADEnd(bool isSuc);

    void OnAdPlayStart();
    void OnAdPlayEnd(bool isSuc);

    static void SetLevelAdStateHook(LevelAdStateFn hook);

    static constexpr const char* kUsedCardTips = "成功使用一张免广告卡！";

    // Raised after every ad watched to the reward (not for a spent card).
    engine::Callback<> actionEndADs;

private:
    bool Subscribe();
    void Unsubscribe();
    void ShowTips(const std::string& text, bool blockInput);
    void ChangeLevelAdState(bool isSeeAdv);

    bool adShowing_ = false;  // between the bridge's ad start and its end
    // The bridge subscribed to, and the ids of the handlers added there.
    engine::Handle<SDKMananger> bridge_;
    std::vector<uint64_t> handlerIds_;

    static inline LevelAdStateFn levelAdState_;
};
