// The hall's top bar on a fake game clock: the timed stamina refill online
// and offline, spends and gains, and the shown numbers.
#include "hall/room/PlayerInfoService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/ui/Text.h"
#include "foundation/DeviceClock.h"
#include "foundation/HallTimeService.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

// Whole seconds, the unit of the hall's time stamps. The device clock source reports milliseconds,
// hence the factor of 1000 in SetUp.
constexpr int64_t kStart = 1700000000;

// Builds a stamina and gold bar by hand on top of the platform rig. Tests write the save through
// Player() first, then call MakeBar(), because the bar settles the time away from what the save
// holds on its first frame. The window hooks are replaced by recorders, so tips, the refill offer
// and its button end up in the members below.
class PlayerInfoTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Dropped before the start time is set, so a service left by another test cannot bring its
        // own time along.
        HallTimeService::ReleaseInstance();
        DeviceClock::SetSource([] { return kStart * 1000; });
        HallTimeService::Instance()->SetStartTime(kStart);
        SetAdConfig(30, 3, 2);
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        // These two texts come back joined by "|" in the offer the refused stamina spend expects.
        texts->languages[0].dynamicTextDic.Set(30008, "看广告补满体力？");
        texts->languages[0].dynamicTextDic.Set(30006, "看广告");
        // The refill test steps 0.3 s after pressing the button, just longer than this ad.
        Sdk().Settings().adSeconds = 0.2;
        ad_->LoadReward();
        StepFrames(2);
    }
    void TearDown() override {
        // The empty function takes the fixed clock out again. Without this, later tests in the
        // same process would go on reading kStart.
        DeviceClock::SetSource({});
        HallTimeService::ReleaseInstance();
        PlatformTest::TearDown();
    }

    PlayerDataAsset& Player() { return data_->localSaveStruct.PlayerDataAsset; }
    int64_t Now() { return HallTimeService::Instance()->GetCurTimeStamp(); }

    engine::Text* MakeText(engine::Node* parent, const char* name) {
        return engine::Node::Create(name, parent)->AddComponent<engine::Text>();
    }
    // The bar with its parts; its first frame builds it from the save.
    PlayerInfoService* MakeBar(bool online = false) {
        engine::Node* bar = engine::Node::Create("TopBar");
        auto* p = bar->AddComponent<PlayerInfoService>();
        // Everything from here to the hooks has to be set before the frame stepped at the end,
        // since that frame already uses the parts and the online flag.
        p->_isOnlineTime = online;
        p->_goldCount = MakeText(bar, "Gold");
        p->_physicalStrengthCount = MakeText(bar, "PS");
        p->_physicalStrengthTrna = engine::Node::Create("Timer", bar);
        p->_physicalStrengthTime = MakeText(p->_physicalStrengthTrna.Get(), "Time");
        p->_addPhysicalStrength =
            engine::Node::Create("AdDoor", bar)->AddComponent<engine::Button>();
        p->_spEffectFly = engine::Node::Create("PsFly", bar);
        p->_goldEffect = engine::Node::Create("GoldFly", bar);
        p->windows.showTip = [this](int id) { tips.push_back(id); };
        // The button's callback is stored, not run, so a test decides when the player presses it
        // and may press it more than once. The unnamed third string is ignored.
        p->windows.openRefillOffer = [this](const std::string& text, const std::string& button,
                                            const std::string&, std::function<void()> onButton) {
            offer = text + "|" + button;
            offerButton = std::move(onButton);
        };
        p->windows.refillOfferButtonPosition = [] { return engine::Vec3{300, 200, 0}; };
        p->windows.closeRefillOffer = [this] { offer = "closed"; };
        StepFrames(1);
        return p;
    }
    static std::string Text(const engine::Handle<engine::Text>& t) { return t->GetText(); }
    // The timer panel is shown and hidden by its vertical scale, 1 or 0, so its active flag would
    // not tell the two apart.
    static float PanelY(PlayerInfoService* p) { return p->_physicalStrengthTrna->LocalScale().y; }
    std::vector<int> tips;
    std::string offer;
    std::function<void()> offerButton;

    // Long waits in half-second frames: StepLong(600) is 1200 frames. 0.5 has an exact binary
    // form, so the sum does not drift and the frame count is exact.
    void StepLong(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) StepFrame(0.5);
    }
};

// With 600 s per point, a refill due 1300 s ago gives a point at the due time, one 600 s later and
// one 1200 s later: 3 + 3 = 6. The fourth would come at 1800 s, so 500 s remain. Online, the same
// save gains one point and starts a full period. 12000 s away would give 21 points, but the count
// stops at 12 and no refill stays pending.
TEST_F(PlayerInfoTest, TimeAwayIsSettledWhenTheBarIsBuilt) {
    struct Case {
        const char* what;
        int count;
        int64_t dueAgo;  // -1: no refill pending
        bool online;
        int expectCount;
        int64_t expectDueIn;  // -1: none
    };
    const std::vector<Case> cases = {
        {"offline counts the time away", 3, 1300, false, 6, 500},
        {"online gives one point", 3, 1300, true, 4, 600},
        {"away long enough fills the bar", 3, 600 * 20, false, 12, -1},
        {"due this very second", 11, 0, false, 12, -1},
        {"nothing pending starts a period", 5, -1, false, 5, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player().physicalStrengthCount = c.count;
        // The due time is taken from the current game time in each round, because the earlier
        // rounds have already moved the clock.
        Player().nextTimephysicalStrengthTimeStamp = c.dueAgo < 0 ? -1 : Now() - c.dueAgo;
        PlayerInfoService* bar = MakeBar(c.online);
        EXPECT_EQ(Player().physicalStrengthCount, c.expectCount);
        const int64_t due = Player().nextTimephysicalStrengthTimeStamp;
        EXPECT_EQ(due < 0 ? -1 : due - Now(), c.expectDueIn);
        // The cooling flag has to agree with the due time: set while a refill is pending, clear
        // once the bar is full.
        EXPECT_EQ(Player().physicalStrengthIsCooling, c.expectDueIn > 0);
        // The save is right after the first frame, but the number and the panel get there by
        // animation.
        StepSeconds(0.4);
        EXPECT_EQ(Text(bar->_physicalStrengthCount), std::to_string(c.expectCount) + "/12");
        EXPECT_FLOAT_EQ(PanelY(bar), c.expectDueIn > 0 ? 1 : 0);
        // Removed at once, so the next round's save is worked on by one bar alone.
        engine::DestroyImmediate(bar->GetNode());
    }
}

TEST_F(PlayerInfoTest, TheCountdownAddsAPointAndStopsAtTheMaximum) {
    Player().physicalStrengthCount = 10;
    PlayerInfoService* bar = MakeBar();
    EXPECT_EQ(Text(bar->_physicalStrengthTime), "00:10:00");
    // A little over a second, so the display has surely ticked once.
    StepSeconds(1.1);
    EXPECT_EQ(Text(bar->_physicalStrengthTime), "00:09:59");
    StepLong(600);
    EXPECT_EQ(Player().physicalStrengthCount, 11);
    // About 601 s have passed and the second point is due about 1200 s after the start, which
    // leaves 599. The tolerance covers whole-second stamps and the frame in which the point was
    // added.
    EXPECT_NEAR(static_cast<double>(Player().nextTimephysicalStrengthTimeStamp - Now()), 599, 1.01)
        << "a new period";
    StepLong(600);
    EXPECT_EQ(Player().physicalStrengthCount, 12);
    EXPECT_EQ(Player().nextTimephysicalStrengthTimeStamp, -1);
    EXPECT_FALSE(Player().physicalStrengthIsCooling);
    StepLong(1200);
    EXPECT_EQ(Player().physicalStrengthCount, 12) << "a full bar gains nothing";
    EXPECT_EQ(Text(bar->_physicalStrengthCount), "12/12");
    EXPECT_FLOAT_EQ(PanelY(bar), 0);
}

TEST_F(PlayerInfoTest, ASpendFromAFullBarStartsAPeriodWithoutACountdown) {
    Player().physicalStrengthCount = 12;
    PlayerInfoService* bar = MakeBar();
    // Spending the first point from a full bar writes the due time and the cooling flag to the
    // save, but leaves the countdown tween alone.
    bar->ChangePhysicalStrengthCount(-1, 0, false);
    EXPECT_EQ(Player().physicalStrengthCount, 11);
    EXPECT_EQ(Player().nextTimephysicalStrengthTimeStamp, Now() + 600);
    EXPECT_TRUE(Player().physicalStrengthIsCooling);
    EXPECT_FALSE(bar->_physicalStrengthTimeTween.IsActive());
    StepSeconds(0.35);
    EXPECT_EQ(Text(bar->_physicalStrengthCount), "11/12");
    // A rebuild (the next hall start or resume) shows the countdown.
    bar->OnApplicationPause(false);
    EXPECT_TRUE(bar->_physicalStrengthTimeTween.IsActive());
    EXPECT_TRUE(log_.Contains("前台"));
}

TEST_F(PlayerInfoTest, GainsBeyondTheMaximumAreKeptAndStopAtTheIntLimit) {
    Player().physicalStrengthCount = 12;
    PlayerInfoService* bar = MakeBar();
    // AddPS may go past 12, unlike the timed refill checked below, and a count above the maximum
    // leaves no refill pending.
    bar->AddPS(3);
    EXPECT_EQ(Player().physicalStrengthCount, 15);
    EXPECT_EQ(Player().nextTimephysicalStrengthTimeStamp, -1);
    bar->ChangePhysicalStrengthCount(1, 0, false);
    EXPECT_EQ(Player().physicalStrengthCount, 15) << "the refill adds nothing above the maximum";
    // 15 + INT_MAX does not fit an int, so the sum has to be limited before it is stored.
    bar->AddPS(INT_MAX);
    EXPECT_EQ(Player().physicalStrengthCount, INT_MAX);
    // A cost is passed as a negative number. INT_MIN + 1 is -INT_MAX, exactly what is held;
    // INT_MIN itself has no positive counterpart in an int.
    EXPECT_TRUE(bar->DeterminePhysicalStrengthIsEnough(INT_MIN + 1));
}

TEST_F(PlayerInfoTest, TheAdDoorShowsAtTheThreshold) {
    Player().physicalStrengthCount = 5;
    PlayerInfoService* bar = MakeBar();
    engine::Node* door = bar->_addPhysicalStrength->GetNode();
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(door->LocalScale().x, 0);
    // A hidden door has no click listener; it gets one when it is shown.
    EXPECT_EQ(bar->_addPhysicalStrength->Clicked().Count(), 0u);
    bar->ChangePhysicalStrengthCount(-1, 0, false);  // 4: the threshold
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(door->LocalScale().x, 1);
    // Checking again while the door is already shown must not bind a second listener, or one click
    // would count twice.
    bar->CheckPSIsRare();
    EXPECT_EQ(bar->_addPhysicalStrength->Clicked().Count(), 1u) << "one listener at most";
    bar->AddPS(1);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(door->LocalScale().x, 0);
}

TEST_F(PlayerInfoTest, GoldChangesCountOnTheBarAndStopAtTheIntLimit) {
    Player().goldCount = 500;
    PlayerInfoService* bar = MakeBar();
    int updates = 0;
    bar->ChangeGoldCount(
        -500, [&updates] { ++updates; }, true);
    EXPECT_EQ(Player().goldCount, 0) << "exactly the gold held";
    StepSeconds(0.35);
    EXPECT_EQ(Text(bar->_goldCount), "0");
    EXPECT_GT(updates, 0);

    bar->ChangeGoldCount(12345678, {}, false);
    StepSeconds(0.35);
    // 12345678 / 10000 = 1234.5678, rounded to two decimals in units of 万 (ten thousand).
    EXPECT_EQ(Text(bar->_goldCount), "1234.57万");
    bar->ChangeGoldCount(INT_MAX, {}, false);
    EXPECT_EQ(Player().goldCount, INT_MAX);
    // Read without stepping a frame: the count the bar works with is limited at once, not when the
    // animation ends.
    EXPECT_EQ(bar->_curshowGoldCount, INT_MAX);
}

TEST_F(PlayerInfoTest, AGainWrittenElsewhereShowsWhenTheFlyEffectLands) {
    Player().goldCount = 100;
    Player().physicalStrengthCount = 12;
    PlayerInfoService* bar = MakeBar();
    Player().goldCount = 9999998;  // a reward box wrote it
    bar->FlashGoldValue({50, 50, 0});
    EXPECT_TRUE(bar->_goldEffect->ActiveSelf());
    // The effect is still flying after 0.7 s, so the old number stays. By 1.2 s it has landed, the
    // effect is hidden and the number is read from the save. 9999998 is still written out in full.
    StepSeconds(0.7);
    EXPECT_EQ(Text(bar->_goldCount), "100");
    StepSeconds(0.5);
    EXPECT_FALSE(bar->_goldEffect->ActiveSelf());
    EXPECT_EQ(Text(bar->_goldCount), "9999998");

    // A negative shown count is not a valid starting point, so the flash logs it and leaves the
    // effect hidden.
    bar->_curshowPsCount = -1;
    bar->FlashPSVlaue({0, 0, 0});
    EXPECT_TRUE(log_.Contains("数据不合法"));
    EXPECT_FALSE(bar->_spEffectFly->ActiveSelf());
}

TEST_F(PlayerInfoTest, SpendsBeyondWhatIsHeldAreRefusedWithTheirTip) {
    Player().goldCount = 10;
    Player().physicalStrengthCount = 0;
    PlayerInfoService* bar = MakeBar();
    // One more than the gold held. The spend is refused as a whole, not cut down to 10.
    bar->ChangeGoldCount(-11, {}, true);
    EXPECT_EQ(Player().goldCount, 10);
    bar->ChangePhysicalStrengthCount(-1, 0, false);
    EXPECT_EQ(Player().physicalStrengthCount, 0);
    EXPECT_EQ(tips, (std::vector<int>{20000, 20001}));
    EXPECT_EQ(offer, "看广告补满体力？|看广告") << "a short stamina spend offers the refill";

    Player().physicalStrengthCount = 12;
    // Cleared because the refused spend above left its text here, which would hide whether the
    // full bar opens an offer.
    offer.clear();
    bar->Btn_AddPhysicalStrength();
    EXPECT_EQ(tips.back(), 20002);
    EXPECT_TRUE(offer.empty());
}

TEST_F(PlayerInfoTest, AnAdRefillFillsTheBarAndTheNumberFollowsTheFlyEffect) {
    Player().physicalStrengthCount = 2;
    PlayerInfoService* bar = MakeBar();
    int refills = 0;
    bar->OnViewAddPSAD.Add([&refills] { ++refills; });
    bar->Btn_AddPhysicalStrength();
    ASSERT_TRUE(offerButton);
    Sdk().QueueAdResult(engine::AdResult::Skipped);
    offerButton();
    StepSeconds(0.5);
    EXPECT_EQ(Player().physicalStrengthCount, 2) << "an unwatched ad gives nothing";
    EXPECT_EQ(refills, 0);

    // The skipped ad used up the loaded one, so another is loaded before the button is pressed
    // again.
    ad_->LoadReward();
    StepFrames(2);
    Sdk().QueueAdResult(engine::AdResult::Completed);
    offerButton();
    const std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "zjtl_anniu -1"), events.end());
    StepSeconds(0.3);
    EXPECT_EQ(Player().physicalStrengthCount, 12);
    EXPECT_EQ(Player().nextTimephysicalStrengthTimeStamp, -1);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(offer, "closed");
    // The save already holds 12. Only the shown number waits, so leaving during the flight loses
    // nothing.
    EXPECT_EQ(Text(bar->_physicalStrengthCount), "2/12") << "until the effect lands";
    EXPECT_TRUE(bar->_spEffectFly->ActiveSelf());
    StepSeconds(1.2);
    EXPECT_EQ(Text(bar->_physicalStrengthCount), "12/12");
}

}  // namespace
