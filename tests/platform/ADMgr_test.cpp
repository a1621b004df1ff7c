/*
 * Plays rewarded ads through ADMgr against a simulated ad SDK and checks what the caller, the save
 * data, the event log and the player's screen get from each. A test queues how the next ad ends,
 * calls PlayAD and steps time past that end; the fixture collects the callback results and counts
 * the end-of-ad action. The cases cover a free-ad card used instead of an ad, no ad being ready,
 * the three ways an ad can end, stray end messages, the cards a VIP earns, and the level being
 * told about ads only in a city scene.
 */
#include "platform/ADMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

using engine::AdResult;

class ADMgrTest : public platformtest::PlatformTest {
protected:
    // An ad lasts 0.5 s here, so the one-second steps below pass its end and leave time for the
    // next ad to load. Loading takes frames, and each test relies on starting with an ad ready.
    void SetUp() override {
        PlatformTest::SetUp();
        Sdk().Settings().adSeconds = 0.5;
        ad_->actionEndADs.Add([this] { ++endADs_; });
        ad_->LoadReward();
        StepFrames(2);
        ASSERT_TRUE(ad_->JudgeIsAdReady());
    }

    // The caller's callback; records every result it receives.
    ADMgr::ResultFn Recorder() {
        // Keeps each result instead of the last one, so a repeated callback shows up as a longer
        // list.
        return [this](bool ok) { results_.push_back(ok); };
    }

    // One requested ad played to its end, and the next one loaded.
    bool WatchAd(AdResult result, int advType = 10, int advID = 3) {
        // Queued before PlayAD, so that the ad started below ends this way.
        Sdk().QueueAdResult(result);
        const bool started = ad_->PlayAD(Recorder(), advType, advID);
        StepSeconds(1);
        return started;
    }

    // Returned by reference, so a test can write the save data in place, as with the card count.
    PlayerBasic& Basic() { return data_->localSaveStruct.PlayerBasicDataAsset; }
    VipDataAsset& Vip() { return data_->localSaveStruct.vipDataAsset; }
    int TodayAds() { return data_->localSaveStruct.PersistenceDataAsset.todaySeeAdCount; }

    std::vector<bool> results_;
    int endADs_ = 0;
};

TEST_F(ADMgrTest, AFreeAdCardIsSpentBeforeAnyAdAndCountsTowardsNothing) {
    Basic().freeAdvertising = 1;
    EXPECT_TRUE(ad_->PlayAD(Recorder(), 3, 7));
    // The card path calls back inside PlayAD itself, whereas an ad's result comes only when the ad
    // ends.
    EXPECT_EQ(results_, std::vector<bool>{true}) << "the reward comes at once, without a frame";
    EXPECT_EQ(Basic().freeAdvertising, 0);
    // The tail is advType/advID. A card logs this one event; a shown ad logs gg_dj and then gg_bf,
    // and a request that finds no ad logs gg_dj and then gg_sb.
    EXPECT_EQ(Events(), std::vector<std::string>{"mianguanggao 3/7"});
    EXPECT_EQ(Sdk().CountCalls("show"), 0);
    // The toast types its text in, so time must pass before the whole sentence can be compared.
    StepSeconds(1.5);
    EXPECT_EQ(ToastText(), "成功使用一张免广告卡！");
    EXPECT_TRUE(ToastBlocks());
    EXPECT_EQ(TodayAds(), 0);
    EXPECT_EQ(Vip().alreadySeeAdsCount, 0);
    EXPECT_EQ(endADs_, 0);

    // The card is gone: the next request shows an ad.
    EXPECT_TRUE(ad_->PlayAD(Recorder(), 3, 7));
    EXPECT_EQ(Sdk().CountCalls("show"), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"mianguanggao 3/7", "gg_dj 3/7", "gg_bf 3/7"}));
}

TEST_F(ADMgrTest, NoAdReadyTellsThePlayerAsksForAnAdAndNeverCallsBack) {
    Sdk().QueueAdResult(AdResult::NotReady);  // withdraws the loaded ad
    StepFrames(2);
    ASSERT_FALSE(ad_->JudgeIsAdReady());
    // Taken after the loaded ad was withdrawn, so the one extra load counted below is PlayAD's
    // own.
    const int loads = Sdk().CountCalls("load");

    EXPECT_FALSE(ad_->PlayAD(Recorder(), 11, 4));
    EXPECT_EQ(Events(), (std::vector<std::string>{"gg_dj 11/4", "gg_sb 11/4"}));
    EXPECT_EQ(Sdk().CountCalls("load"), loads + 1);
    EXPECT_EQ(Sdk().CountCalls("show"), 0);
    StepSeconds(1.5);
    EXPECT_EQ(ToastText(), "广告加载失败！请确保网络连接正常！");
    EXPECT_FALSE(ToastBlocks());
    // Ten times the length of an ad, to show that the callback does not arrive late either.
    StepSeconds(5);
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(endADs_, 0);
    EXPECT_GT(MusicVolume(), 0) << "no ad, no mute";
}

// One way an ad can end, and whether the caller should receive true and the counters go up by one.
struct EndCase {
    const char* name;
    AdResult result;
    bool rewarded;
};

class ADMgrEndTest : public ADMgrTest, public ::testing::WithParamInterface<EndCase> {};

// Whatever the end, audio comes back and a city level leaves its ad state;
// only a reward counts.
TEST_P(ADMgrEndTest, AnAdEndReachesTheCallerOnceAndCountsOnlyARewardedAd) {
    const EndCase& c = GetParam();
    std::vector<bool> levelStates;
    // The level is told true when the ad starts and false when it ends, however it ends; a missing
    // false would leave it in its ad state.
    ADMgr::SetLevelAdStateHook([&](bool isSeeAdv) {
        levelStates.push_back(isSeeAdv);
        return true;
    });
    // "DH" is a scene that ADMgr treats as a city level. The scene itself is empty, as its name is
    // what matters here, and it becomes active a frame after the load.
    E().Scenes().Register("DH", [](engine::Scene&) { return true; });
    E().Scenes().LoadScene("DH");
    StepFrames(1);
    ASSERT_EQ(E().Scenes().ActiveScene()->Name(), "DH");

    Sdk().QueueAdResult(c.result);
    EXPECT_TRUE(ad_->PlayAD(Recorder(), 10, 3));
    // The music is muted and the level told within PlayAD, before any frame has passed.
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_EQ(levelStates, std::vector<bool>{true});
    EXPECT_TRUE(results_.empty()) << "the result waits for the ad's end";
    StepSeconds(1);

    EXPECT_EQ(results_, std::vector<bool>{c.rewarded});
    EXPECT_EQ(levelStates, (std::vector<bool>{true, false}));
    EXPECT_GT(MusicVolume(), 0);
    EXPECT_EQ(TodayAds(), c.rewarded ? 1 : 0);
    EXPECT_EQ(Vip().alreadySeeAdsCount, c.rewarded ? 1 : 0);
    EXPECT_EQ(endADs_, c.rewarded ? 1 : 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"gg_dj 10/3", "gg_bf 10/3"}));
    EXPECT_TRUE(ad_->JudgeIsAdReady()) << "the next ad is loaded after every end";
}

INSTANTIATE_TEST_SUITE_P(Ends, ADMgrEndTest,
                         ::testing::Values(EndCase{"completed", AdResult::Completed, true},
                                           EndCase{"skipped", AdResult::Skipped, false},
                                           EndCase{"failed", AdResult::Failed, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first half repeats the end of an ad that was already settled, the second sends an end for a
// request that never showed one. In both the counters must stay at 1, or one ad could pay twice.
TEST_F(ADMgrTest, ALateOrRepeatedAdEndIsIgnored) {
    ASSERT_TRUE(WatchAd(AdResult::Completed));
    ASSERT_EQ(results_, std::vector<bool>{true});

    // The SDK repeats the end of the ad that is over.
    for (int i = 0; i < 2; ++i)
        engine::AndroidBridge::Send("SDKMananger", R"({"type":"AdPlayEnd","msg":"true"})");
    StepFrames(2);
    EXPECT_EQ(results_, std::vector<bool>{true});
    EXPECT_EQ(TodayAds(), 1);
    EXPECT_EQ(Vip().alreadySeeAdsCount, 1);
    EXPECT_EQ(endADs_, 1);

    // A request that found no ad gets nothing from a stray end either.
    Sdk().QueueAdResult(AdResult::NotReady);
    StepFrames(2);
    // Emptied so that the first ad's true cannot pass for an answer to this request.
    results_.clear();
    EXPECT_FALSE(ad_->PlayAD(Recorder(), 10, 3));
    engine::AndroidBridge::Send("SDKMananger", R"({"type":"AdPlayEnd","msg":"true"})");
    StepFrames(2);
    EXPECT_TRUE(results_.empty());
    EXPECT_EQ(Vip().alreadySeeAdsCount, 1);
    EXPECT_EQ(endADs_, 1);
}

TEST_F(ADMgrTest, AVipEarnsCardsEveryNthRewardedAdStartingWithTheAdThatMadeHimVip) {
    // Two rewarded ads make the player a VIP, and from then on every third counted ad grants two
    // cards.
    SetAdConfig(/*unlockVip=*/2, /*adsPerGrant=*/3, /*cardsPerGrant=*/2);
    struct Step {
        AdResult result;
        bool vip;
        int counter;
        int cards;
    };
    const std::vector<Step> steps = {
        {AdResult::Completed, false, 0, 0},  // not VIP yet: the counter stays
        {AdResult::Skipped, false, 0, 0},    // no reward, no count
        {AdResult::Completed, true, 1, 0},   // the VIP-making ad counts
        {AdResult::Completed, true, 2, 0},
        {AdResult::Completed, true, 0, 2},  // the third: two cards
    };
    // Ad 3 is the second rewarded one, so it makes the player a VIP and moves the counter to 1; ad
    // 4 makes it 2, and ad 5 completes the three, which resets it to 0 and grants the cards. The
    // grant has to come last: a card in hand would be spent in place of the next ad.
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("ad " + std::to_string(i + 1));
        ASSERT_TRUE(WatchAd(steps[i].result));
        EXPECT_EQ(Vip().becameVIP, steps[i].vip);
        EXPECT_EQ(Vip().seeAdToSendFreeCount, steps[i].counter);
        EXPECT_EQ(Basic().freeAdvertising, steps[i].cards);
    }
    // Four of the five ads were rewarded; the skipped one is left out.
    EXPECT_EQ(Vip().alreadySeeAdsCount, 4);
    StepSeconds(1);  // typed in
    EXPECT_EQ(ToastText(), "恭喜您获得2张免广告卡！");
    EXPECT_TRUE(ToastBlocks());

    // A card spent in place of an ad advances nothing.
    const size_t shows = Sdk().CountCalls("show");
    // Of the two cards granted, one pays for this request, leaving 1 and both ad counters as they
    // were.
    EXPECT_TRUE(ad_->PlayAD(Recorder(), 0, 5));
    EXPECT_EQ(Sdk().CountCalls("show"), static_cast<int>(shows));
    EXPECT_EQ(Basic().freeAdvertising, 1);
    EXPECT_EQ(Vip().alreadySeeAdsCount, 4);
    EXPECT_EQ(Vip().seeAdToSendFreeCount, 0);
}

TEST_F(ADMgrTest, OutsideACityLevelTheLevelIsNotTold) {
    int calls = 0;
    ADMgr::SetLevelAdStateHook([&](bool) {
        ++calls;
        return true;
    });
    ASSERT_TRUE(WatchAd(AdResult::Completed));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(log_.Contains("不在场景中"));

    // In a city without a level manager the failure is only logged.
    ADMgr::SetLevelAdStateHook({});
    E().Scenes().Register("SY", [](engine::Scene&) { return true; });
    E().Scenes().LoadScene("SY");
    StepFrames(1);
    ASSERT_TRUE(WatchAd(AdResult::Completed));
    EXPECT_EQ(log_.Count("不在场景中"), 2u);
    EXPECT_EQ(results_, (std::vector<bool>{true, true}));
}

}  // namespace
