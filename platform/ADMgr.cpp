/*
 * Decides whether a request for a rewarded ad is paid with a free-ad card or goes to the SDK
 * bridge, and does the bookkeeping around the ads shown. Subscribe adds six handlers to the
 * bridge: three only forward analytics events, the others show tips and call OnAdPlayStart and
 * OnAdPlayEnd. The start sets adShowing_, mutes the audio and tells the level; the end undoes this
 * and counts the ad if it was watched to the reward. The card path in PlayAD touches neither the
 * bridge nor that bookkeeping.
 */
#include "platform/ADMgr.h"

#include <optional>
#include <string>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DelegetCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/LevelNameDic.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"
#include "platform/YMPoint.h"

using engine::Log;

namespace {

// Without a StatisticsMgr the event is dropped silently, so analytics cannot hold up an ad.
void SendAdEvent(const char* eventID, int advType, int advID) {
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent(eventID, std::to_string(advType), std::to_string(advID));
}

// City levels are 0..99; the hall, the loading scene and the theater places
// (100 and above) have no level manager to tell.
bool InCityLevel() {
    const engine::Scene* scene = engine::Engine::Get().Scenes().ActiveScene();
    if (!scene) return false;
    std::optional<int> id = LevelNameDic::GetNowCityID(scene->Name());
    // The name may map to no id at all, which counts as outside a city. Ids 0 and 99 pass, -1 and
    // 100 do not.
    return id && *id >= 0 && *id <= 99;
}

}  // namespace

void ADMgr::OnStart() {
    Subscribe();
}

void ADMgr::OnDestroy() {
    Unsubscribe();
    MonoSingleton<ADMgr>::OnDestroy();
}

bool ADMgr::Subscribe() {
    // A live bridge_ marks the subscription as done, so OnStart and each PlayAD can call this
    // without adding the handlers twice. If the bridge object is gone, the handle is empty and the
    // next call subscribes to the new one.
    if (bridge_) return true;
    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) {
        Log::Warning("ADMgr: no SDKMananger to subscribe to; ad events are not counted yet");
        return false;
    }
    bridge_ = sdk;
    handlerIds_.clear();
    // The handlers may outlive this manager on the bridge: they hold a handle.
    engine::Handle<ADMgr> self = this;
    // The order of these six additions is a contract with Unsubscribe, which removes them by
    // index; a handler added here needs its index there and a new expected size.
    handlerIds_.push_back(
        sdk->OnAdClickPoint.Add([](int type, int id) { SendAdEvent(YMPoint::gg_dj, type, id); }));
    handlerIds_.push_back(sdk->OnAdPlayStartSucPoint.Add(
        [](int type, int id) { SendAdEvent(YMPoint::gg_bf, type, id); }));
    handlerIds_.push_back(sdk->OnAdPlayStartFailPoint.Add(
        [](int type, int id) { SendAdEvent(YMPoint::gg_sb, type, id); }));
    handlerIds_.push_back(sdk->OnPlayAdTips.Add([self](std::string text) {
        if (ADMgr* m = self.Get()) m->ShowTips(text, false);
    }));
    handlerIds_.push_back(sdk->OnAdClaaBackPlayEnd.Add([self](bool isSuc) {
        if (ADMgr* m = self.Get()) m->OnAdPlayEnd(isSuc);
    }));
    handlerIds_.push_back(sdk->OnAdStart.Add([self] {
        if (ADMgr* m = self.Get()) m->OnAdPlayStart();
    }));
    return true;
}

void ADMgr::Unsubscribe() {
    SDKMananger* sdk = bridge_.Get();
    bridge_.Reset();
    if (!sdk || handlerIds_.size() != 6) return;
    sdk->OnAdClickPoint.Remove(handlerIds_[0]);
    sdk->OnAdPlayStartSucPoint.Remove(handlerIds_[1]);
    sdk->OnAdPlayStartFailPoint.Remove(handlerIds_[2]);
    sdk->OnPlayAdTips.Remove(handlerIds_[3]);
    sdk->OnAdClaaBackPlayEnd.Remove(handlerIds_[4]);
    sdk->OnAdStart.Remove(handlerIds_[5]);
    handlerIds_.clear();
}

bool ADMgr::PlayAD(ResultFn _resultAc, int advType, int advID) {
    DataManager* data = DataManager::Instance();
    // A card is spent before the SDK is looked up, so it also works without a bridge. With one
    // card left the count goes to 0, the caller gets true at once, and the next request asks for
    // an ad.
    if (data && data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising >= 1) {
        --data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising;
        SendAdEvent(YMPoint::mianguanggao, advType, advID);
        if (_resultAc) _resultAc(true);
        ShowTips(kUsedCardTips, true);
        return true;
    }
    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) {
        Log::Error("ADMgr: no SDKMananger; the ad request is dropped");
        return false;
    }
    // A manager created after the bridge's first frame still counts this ad.
    Subscribe();
    // The caller's callback goes to the bridge with the request; this manager learns of the
    // outcome separately, through OnAdClaaBackPlayEnd.
    return sdk->PlayAD(std::move(_resultAc), advType, advID);
}

bool ADMgr::JudgeIsAdReady() {
    SDKMananger* sdk = SDKMananger::Instance();
    return sdk && sdk->IsReady();
}

void ADMgr::LoadReward() {
    SDKMananger* sdk = SDKMananger::Instance();
    // A missing bridge makes this do nothing, and an ad that is ready is not requested again.
    if (sdk && !sdk->IsReady()) sdk->LoadAd();
}

void ADMgr::ADEnd(bool) {}

void ADMgr::OnAdPlayStart() {
    adShowing_ = true;
    AudioSourceManager::Instance()->MuteAudio();
    ChangeLevelAdState(true);
}

void ADMgr::OnAdPlayEnd(bool isSuc) {
    if (!adShowing_) {
        Log::Warning("ADMgr: an ad end with no ad showing; ignored");
        return;
    }
    // Cleared before the listeners below run, so a second end raised meanwhile is ignored.
    adShowing_ = false;
    if (isSuc) {
        DataManager* data = DataManager::Instance();
        if (data) {
            LocalSaveStruct& save = data->localSaveStruct;
            // Both counters go up before the VIP comparison, so the ad just watched counts: with a
            // threshold of 5 and 4 ads seen before, this one unlocks VIP.
            save.PersistenceDataAsset.AddTodaySeeAdCount();
            save.vipDataAsset.AddAlreadySeeAdsCount();
            const CFGMananger* cfgs = CFGMananger::Instance();
            const DelegetCFGDataAsset* cfg =
                cfgs ? cfgs->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
            if (!cfg)
                Log::Warning(
                    "ADMgr: no configuration; the ad counts towards neither VIP nor cards");
            if (cfg && save.vipDataAsset.alreadySeeAdsCount >= cfg->seeAdToUnlockVIPCount)
                save.vipDataAsset.SetBecameVIP(true);
            // Listeners run after the VIP state is settled but before cards are granted. Without a
            // configuration they still run; only the VIP and card steps are skipped.
            actionEndADs.Invoke();
            // A listener may have ended the run's save or configuration.
            data = DataManager::Instance();
            cfg = CFGMananger::Instance()
                      ? CFGMananger::Instance()->GetGameCFG<DelegetCFGDataAsset>()
                      : nullptr;
            if (data && cfg &&
                data->localSaveStruct.vipDataAsset.IsSendFreeAdCard(
                    cfg->sendFreeAdCardNeedSeeAdCount)) {
                data->localSaveStruct.PlayerBasicDataAsset.freeAdvertising +=
                    cfg->onceGiveFreeAdCount;
                ShowTips("恭喜您获得" + std::to_string(cfg->onceGiveFreeAdCount) + "张免广告卡！",
                         true);
            }
        } else {
            Log::Warning("ADMgr: no save loaded; the watched ad is not counted");
            actionEndADs.Invoke();
        }
    }
    // Reached for an ad broken off too: sound and level resume whether or not a reward was earned.
    AudioSourceManager::Instance()->ContinueAduio();
    ChangeLevelAdState(false);
}

void ADMgr::ChangeLevelAdState(bool isSeeAdv) {
    if (!InCityLevel()) return;
    // Warns both when no hook is set and when the hook finds no level manager to answer.
    if (!levelAdState_ || !levelAdState_(isSeeAdv)) Log::Warning("不在场景中");
}

void ADMgr::SetLevelAdStateHook(LevelAdStateFn hook) {
    levelAdState_ = std::move(hook);
}

void ADMgr::ShowTips(const std::string& text, bool blockInput) {
    if (!TipsMgr::Toast(text, blockInput)) Log::Warning("ADMgr: no toast to show \"" + text + "\"");
}

QV_COMPONENT(ADMgr);
