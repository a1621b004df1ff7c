#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/android/DesktopSdk.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/json/JsonValue.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "platform/ADMgr.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/TestEngine.h"

namespace platformtest {

// The run's managers as the "App" scene holds them, on objects that survive
// scene loads, over a private data folder and the desktop SDK stand-in.
class PlatformTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        AudioSourceManager::ReleaseInstance();
        root_ = engine::Node::Create("GameConfig");
        for (auto*& s : sources_) s = root_->AddComponent<engine::AudioSource>();
        AudioSourceManager::RegisterGameRoot(root_);
        engine::MarkPersistent(root_);
        data_ = root_->AddComponent<DataManager>();
        tips_ = root_->AddComponent<TipsMgr>();
        stats_ = root_->AddComponent<StatisticsMgr>();
        sdk_ = engine::Node::Create("SDKMananger")->AddComponent<SDKMananger>();
        ad_ = root_->AddComponent<ADMgr>();
        StepFrames(1);
    }
    void TearDown() override {
        ADMgr::SetLevelAdStateHook({});
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
    }

    // The VIP and free-card settings of the configuration.
    void SetAdConfig(int unlockVip, int adsPerGrant, int cardsPerGrant) {
        CFGMananger* cfg = root_->AddComponent<CFGMananger>();
        cfg->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        auto asset = std::make_shared<WCFGDataAsset>();
        asset->delegetDataAssset.seeAdToUnlockVIPCount = unlockVip;
        asset->delegetDataAssset.sendFreeAdCardNeedSeeAdCount = adsPerGrant;
        asset->delegetDataAssset.onceGiveFreeAdCount = cardsPerGrant;
        cfg->SetWCFGDataAsset(asset);
    }

    engine::DesktopSdk& Sdk() { return *engine::AndroidBridge::Get().StandIn(); }

    // A rewarded ad that plays for `adSeconds`, loaded and ready to show.
    void LoadRewardAd(double adSeconds) {
        Sdk().Settings().adSeconds = adSeconds;
        ad_->LoadReward();
        StepFrames(2);
    }

    // "eventID countInfo" of every analytics event handed to the SDK.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& call : engine::AndroidBridge::Get().StandIn()->Calls()) {
            if (call.method != "send_maidian" || call.args.empty()) continue;
            auto parsed = engine::JsonValue::Parse(call.args[0]);
            const engine::JsonValue* id = parsed.value.Find("eventID");
            const engine::JsonValue* count = parsed.value.Find("countInfo");
            out.push_back((id ? id->ToText() : "?") + " " + (count ? count->ToText() : "?"));
        }
        return out;
    }

    // The toast's text once it has typed itself in, and whether it blocks.
    std::string ToastText() {
        TipsFcService* fc = tips_->GetTipsFc();
        return fc && fc->content ? fc->content->GetText() : std::string();
    }
    bool ToastBlocks() {
        TipsFcService* fc = tips_->GetTipsFc();
        return fc && fc->mainCG && fc->mainCG->BlocksRaycasts();
    }

    float MusicVolume() const { return sources_[0]->Volume(); }

    savetest::SaveFolder folder_;
    engine::Node* root_ = nullptr;
    std::array<engine::AudioSource*, 3> sources_{};
    DataManager* data_ = nullptr;
    TipsMgr* tips_ = nullptr;
    StatisticsMgr* stats_ = nullptr;
    SDKMananger* sdk_ = nullptr;
    ADMgr* ad_ = nullptr;
};

}  // namespace platformtest
