// The recruitment window over the shipped template: the first opening, the
// candidate catch-up and live countdown, the daily renewal grant, the staff
// cap and refusals, interviews, paid renewals, the flying figures and the
// hall's red dot.
#include "economy/recruitment/RecruitmentWindow_new.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/MapCFG.h"
#include "data/RecruitCFG.h"
#include "economy/recruitment/RecruitmentWindow_TipsInitializer.h"
#include "economy/recruitment/RecuitmentRedPointService.h"
#include "engine/content/SceneFile.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/HallTimeService.h"
#include "tests/level/windows/HallWindowRig.h"
#include "tests/support/RepoRoot.h"

namespace {

// This one string both locates the shipped JSON under content/templates and serves as the
// factory's key for it, so a renamed template needs a change here alone.
constexpr const char* kWindowKey = "HallRoom_RecruitmentWindow_new";
// 2024-03-15 12:00 on the China clock.
constexpr int64_t kStart = 1710475200;
// The calendar day of kStart written as yyyymmdd, the form in which the save keeps the day of the
// last renewal grant. It has to change together with kStart.
constexpr int64_t kToday = 20240315;

// SetUp leaves the window built but closed, so a test can first write the save through R() and the
// table through Table(), then call Open() and watch the opening work from those values.
class RecruitmentWindowTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        const auto shipped = qvtest::RepoRoot() / "content" / "templates";
        Put(std::string("templates/") + kWindowKey + ".json",
            qvtest::ReadFile(shipped / (std::string(kWindowKey) + ".json")));
        PutWindow("Toast", hallwindows::ToastTemplate(1, 2, 3, 4));
        PutWindow("Purchasing", hallwindows::WindowTemplate("PurchasingWindow", 0));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        // A fixed seed keeps the random draws the same from run to run.
        engine::Random::SetSeed(7);
        factory_->_recruitmentObj = kWindowKey;
        factory_->_tipsPopUpsObj = "Hall/Toast";
        factory_->_purchasingObj = "Hall/Purchasing";
        HallTimeService::Instance()->SetStartTime(kStart);
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        // Every text used reads as "t" plus its id, so an expectation such as "t20011" checks
        // which text was chosen and not its wording.
        for (int id : {20011, 20012, 20013, 30029, 30030, 30031, 30032, 30033, 30034, 30035, 30036})
            texts->languages[0].dynamicTextDic.Set(id, "t" + std::to_string(id));
        RecruitCFGDataAsset_New& t = Table();
        // One candidate per interview, a pool of ten and a new candidate every 300 seconds. A
        // success rate of 1 makes an interview's draw certain unless a test lowers it.
        t._faceTestPerCount = 1;
        t._faceTestMaxCount = 10;
        t._faceTestCoolingTime = 300;
        t._faceTestSuccessRate = 1;
        t._renewMaxNumberCount = 3;
        t._renewCoolingTime = 300;
        window_ = factory_->GetRecruitmentWindow<RecruitmentWindow_new>();
        ASSERT_TRUE(window_);
        window_->CloseWindow();  // the hall keeps its windows closed until asked
        // The counts are coloured with this value: 1, 0 and 0.2 become FF, 00 and 33 (0.2 × 255 =
        // 51), hence the #FF0033 in the expected texts.
        window_->_faceCountTextColor = {1, 0, 0.2f, 1};
        window_->_growthFactor = 10;  // cap 10 unless a test says otherwise
        // Added to the number of capable cities before the growth factor multiplies it: with no
        // such city the cap is 10 × (0 + 1) = 10.
        window_->_addFactor = 1;
    }

    // Returns the live table and not a copy, so a case can change a number after the window is
    // built and the next opening works with it.
    RecruitCFGDataAsset_New& Table() {
        return *CFGMananger::Instance()->GetGameCFG<RecruitCFGDataAsset_New>();
    }
    RecuitmentDataAsset_New& R() { return data_->localSaveStruct.RecuitmentDataAssetNew; }
    int64_t Now() { return HallTimeService::Instance()->GetCurTimeStamp(); }
    // A frame passes after the opening so that anything left to the next frame has run before a
    // test looks.
    void Open() {
        window_->OpenWindow();
        StepFrames(1);
    }
    // Gives an empty string when there is no toast or it has no text part. The text of an earlier
    // toast can still be there, so a test that expects the same tip twice must clear it in
    // between.
    std::string Toast() {
        TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
        return tip && tip->_infoContent ? tip->_infoContent->GetText() : "";
    }
    // Replaces the staff with n entries of the same id 0. The cap and the figures go by the number
    // of entries, so the duplicates count separately.
    void Staff(int n) { R().alreadyRecruitedPersonIDs.assign(static_cast<size_t>(n), 0); }
    // One recruit-capable city: its map row asks for no souvenir.
    void OneCapableCity() {
        CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>()->_mapCfgs.resize(1);
        data_->localSaveStruct.LevelDataAsset.GetLevelDataForID(0);
    }
    // A missing text part reads as "?", which shows up as a failed comparison instead of a null
    // access.
    std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->GetText() : "?"; }

    RecruitmentWindow_new* window_ = nullptr;
};

TEST_F(RecruitmentWindowTest, TheFirstOpeningFillsThePoolGrantsTheDaysRenewalsAndTheFirstIsFree) {
    Open();
    EXPECT_EQ(R().toBeInterviewedPersonCount, 10);
    // A stamp of -1 means that no candidate is pending, as a full pool has nothing to wait for.
    EXPECT_EQ(R().faceTestTimeStamp, -1);
    EXPECT_EQ(R().remainingRenewCount, 3);
    EXPECT_EQ(R().renewFirstTimeStamp, kToday);
    EXPECT_EQ(Text(window_->_faceTestCount), "t30031 <color=#FF0033>10/10</color>");
    EXPECT_EQ(Text(window_->t_renewCount), "t30032 <color=#FF0033>3</color>");
    // Staff over cap: nobody hired yet, out of 10 × (0 + 1).
    EXPECT_EQ(Text(window_->_dataSliderText), "0/10");
    EXPECT_TRUE(window_->_facetestRedPoint->_redPointObj->ActiveSelf());
    // The tip lines take the table's numbers.
    auto* tips = window_->GetNode()->GetComponentInChildren<RecruitmentWindow_TipsInitializer>();
    ASSERT_TRUE(tips);
    EXPECT_EQ(Text(tips->_tex_FaceTestTip), "面试每次增加1位临时工");
    EXPECT_EQ(Text(tips->_tex_ReNewTip), "续签每次增加3位临时工");

    // Goes through the button rather than calling Btn_GoonWork(), so the template's click wiring
    // is tested as well.
    window_->_btn_Renew->Clicked().Invoke();
    EXPECT_EQ(Sdk().CountCalls("show"), 0) << "the first renewal needs no ad";
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 3);
    EXPECT_EQ(R().remainingRenewCount, 2);
    EXPECT_FALSE(R().firstRennewFree);
    EXPECT_TRUE(R().renewTimeStampIsCooling);
    // The save holds the moment the cooldown ends, not the moment it began: kStart plus the
    // table's 300 seconds, which the label shows as 05:00.
    EXPECT_EQ(R().renewTimeStamp, kStart + 300);
    EXPECT_FALSE(window_->_btn_Renew->Interactable());
    EXPECT_EQ(Text(window_->t_renewTime), "t30035 05:00");
    // Compares the whole event list, so an unexpected extra event would fail here too.
    EXPECT_EQ(Events(), std::vector<std::string>{"zhaopin_ygxq -1"});
}

// The due stamp is when the next candidate arrives. Catching up therefore counts that one plus one
// for each whole period since. With the stamp 1000 s ago and a period of 300 s that is 1 + 3, so 2
// waiting become 6, and the next is due in 300 - 100 = 200 s.
TEST_F(RecruitmentWindowTest, ReopeningSettlesTheCandidatesThatFellDueMeanwhile) {
    struct Case {
        const char* what;
        int cooling;
        bool online;
        int waiting;
        // Negative when the stamp still lies ahead: -120 means due in two minutes.
        int64_t dueAgo;  // seconds since the due stamp
        int expected;
        int nextIn;  // seconds to the next candidate; -1: none pending
    };
    for (const Case& c : std::vector<Case>{
             {"due stamp plus three periods", 300, false, 2, 1000, 6, 200},
             {"long past: capped", 300, false, 2, 100000, 10, -1},
             {"online: one whatever the absence", 300, true, 2, 100000, 3, 300},
             {"not due yet", 300, false, 2, -120, 2, 120},
             {"cooling below 1 counts as full", 0, false, 2, 1000, 10, -1},
         }) {
        SCOPED_TRACE(c.what);
        Table()._faceTestCoolingTime = c.cooling;
        // With this flag set an absence yields a single candidate however long it was, and the
        // next one is timed a full period from now.
        window_->_isOnlineTime = c.online;
        R().toBeInterviewedPersonCount = c.waiting;
        R().faceTestTimeStamp = Now() - c.dueAgo;
        R().faceTestTimeStampIsCooling = true;
        // The cooling warning is checked per case, so lines from the case before must go.
        log_.Clear();
        Open();
        EXPECT_EQ(R().toBeInterviewedPersonCount, c.expected);
        if (c.nextIn < 0) {
            EXPECT_EQ(R().faceTestTimeStamp, -1);
            EXPECT_FALSE(window_->_faceTimeTween.IsRunning());
        } else {
            EXPECT_EQ(R().faceTestTimeStamp, Now() + c.nextIn);
            EXPECT_TRUE(window_->_faceTimeTween.IsRunning());
            // The label is the remaining time, text 30033, a 1 and text 30034 run together;
            // "t300331" is not a single id.
            EXPECT_EQ(Text(window_->_faceTestTime),
                      HallTimeService::GetTimeForSencend_M(c.nextIn) + " t300331t30034");
        }
        EXPECT_EQ(log_.Contains("_faceTestCoolingTime 配置有误"), c.cooling < 1);
        window_->CloseWindow();
    }
}

TEST_F(RecruitmentWindowTest, TheOpenWindowRegrowsLiveAndClosingStopsTheCountdown) {
    R().toBeInterviewedPersonCount = 8;
    // Two short of the maximum with five seconds to go, so the countdown has to run twice, the
    // second time for a full period, before the pool is full.
    R().faceTestTimeStamp = Now() + 5;
    Open();
    EXPECT_FALSE(window_->_facetestRedPoint->_redPointObj->ActiveSelf());
    StepSeconds(5.2);
    EXPECT_EQ(R().toBeInterviewedPersonCount, 9);
    // The new stamp is the old one plus 300, not the current time plus 300, so a late frame does
    // not push later candidates back.
    EXPECT_EQ(R().faceTestTimeStamp, kStart + 5 + 300) << "the next one counts from the last";
    StepSeconds(301);  // the clock may read a second behind the tween
    EXPECT_EQ(R().toBeInterviewedPersonCount, 10);
    EXPECT_EQ(R().faceTestTimeStamp, -1);
    EXPECT_FALSE(window_->_faceTimeTween.IsRunning());
    EXPECT_TRUE(window_->_facetestRedPoint->_redPointObj->ActiveSelf());

    // Same start as before, but closed at once. Ten seconds is twice the wait, so a countdown left
    // running would have raised the 8.
    R().toBeInterviewedPersonCount = 8;
    R().faceTestTimeStamp = Now() + 5;
    Open();
    window_->CloseWindow();
    StepSeconds(10);
    EXPECT_EQ(R().toBeInterviewedPersonCount, 8) << "nothing counts while closed";
    EXPECT_FALSE(window_->_faceTimeTween.IsRunning());
}

// A new day sets the renewals to 3 and does not add to what was left, so yesterday's 1 becomes 3
// and not 4. A stamp of the old format holds seconds instead of yyyymmdd. It counts as granted
// today: the remainder stays and the stamp is rewritten as 20240315.
TEST_F(RecruitmentWindowTest, TheDailyGrantDropsYesterdaysRenewalsAndComesOnceADay) {
    struct Case {
        const char* what;
        int64_t grantDay;
        int remaining;
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {"never granted", -1, 0, 3},
             {"yesterday's left over", 20240314, 1, 3},
             {"today's used up", kToday, 0, 0},
             {"today's left", kToday, 2, 2},
             {"old-format stamp: today, used up", 1710000000, 0, 0},
             {"old-format stamp: today, left", 1710000000, 1, 1},
         }) {
        SCOPED_TRACE(c.what);
        R().renewFirstTimeStamp = c.grantDay;
        R().remainingRenewCount = c.remaining;
        Open();
        EXPECT_EQ(R().remainingRenewCount, c.expected);
        EXPECT_EQ(R().renewFirstTimeStamp, kToday);
        window_->CloseWindow();
    }
}

// The cap is compared with the staff before a renewal, and the result is not cut down to it. With
// 5 of 6 the renewal goes through and adds 3, giving 8/6; from then on both buttons answer with
// tip 20011.
TEST_F(RecruitmentWindowTest, ARenewalMayPassTheCapAndThenBothWaysAreRefused) {
    OneCapableCity();
    window_->_growthFactor = 3;  // 3 × (1 city + 1) = 6
    Staff(5);
    Open();
    EXPECT_EQ(window_->StaffCap(), 6);
    window_->Btn_GoonWork();
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 8);
    EXPECT_EQ(Text(window_->_dataSliderText), "8/6");

    // Kept to show that a refused interview takes no candidate.
    const int waiting = R().toBeInterviewedPersonCount;
    window_->Btn_FaceTest();
    StepFrames(1);
    EXPECT_EQ(Toast(), "t20011");
    EXPECT_EQ(R().toBeInterviewedPersonCount, waiting);
    window_->CloseWindow();
    // The clock moves past the 300 s cooldown while the window is closed, so it is the reopening
    // that must notice the end.
    HallTimeService::Instance()->Advance(301);
    Open();  // the cooldown is over
    EXPECT_FALSE(R().renewTimeStampIsCooling);
    // Wipes the t20011 left by the interview, so that the check below can pass on a fresh toast
    // alone.
    factory_->GetTipsPopUpsWindow()->_infoContent->SetText("");
    window_->Btn_GoonWork();
    EXPECT_EQ(Toast(), "t20011");
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 8);
    EXPECT_EQ(R().remainingRenewCount, 2);
}

TEST_F(RecruitmentWindowTest, WithoutCandidatesOrRenewalsTheButtonsOnlyTip) {
    Open();
    // Set after Open(), because the opening itself fills the pool and grants the day's renewals.
    R().toBeInterviewedPersonCount = 0;
    window_->Btn_FaceTest();
    EXPECT_EQ(Toast(), "t20012");
    R().remainingRenewCount = 0;
    window_->Btn_GoonWork();
    EXPECT_EQ(Toast(), "t20013");
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 0);
    // A refused renewal leaves the free first one unspent.
    EXPECT_TRUE(R().firstRennewFree);
}

// Rates of 1 and 0 make the draw certain either way. A success takes the cost from the pool but
// adds one person whatever the cost: at cost 2, 5 waiting become 3 and the staff grows by 1.
TEST_F(RecruitmentWindowTest, AnInterviewHiresOnlyOnASuccessfulDrawWithEnoughCandidates) {
    struct Case {
        const char* what;
        float rate;
        int cost;
        int waiting;
        bool hires;
        const char* log;
    };
    for (const Case& c : std::vector<Case>{
             {"success", 1, 2, 5, true, "GetOneEffect"},
             {"failed draw costs nothing", 0, 2, 5, false, "添加面试者失败"},
             {"fewer waiting than the cost", 1, 3, 2, false, "面试者不足"},
         }) {
        SCOPED_TRACE(c.what);
        Table()._faceTestSuccessRate = c.rate;
        Table()._faceTestPerCount = c.cost;
        R().toBeInterviewedPersonCount = c.waiting;
        R().faceTestTimeStamp = -1;
        // Drops the person hired by the case before and keeps the staff under the cap, so a
        // refusal there cannot hide the outcome of the draw.
        Staff(0);
        Open();
        // Cleared after the opening, so that the line looked for comes from the click.
        log_.Clear();
        window_->_btn_FaceTets->Clicked().Invoke();
        EXPECT_TRUE(log_.Contains(c.log));
        EXPECT_EQ(R().GetAlreadyRecruitedCount(), c.hires ? 1 : 0);
        EXPECT_EQ(R().toBeInterviewedPersonCount, c.hires ? c.waiting - c.cost : c.waiting);
        if (c.hires) {
            // The label uses text 30036 here, where a full pool showed 30031.
            EXPECT_EQ(Text(window_->_faceTestCount), "t30036 <color=#FF0033>3/10</color>");
            EXPECT_EQ(Events().back(), "zhaopin_ms -1");
        }
        window_->CloseWindow();
    }
}

TEST_F(RecruitmentWindowTest, APaidRenewalWaitsForTheAdAndAFailedAdChangesNothing) {
    // Spends the free first renewal up front; otherwise the button would renew without asking for
    // an ad.
    R().firstRennewFree = false;
    Open();
    LoadRewardAd(0.5);
    // The result must be queued before the press, since the ad shown next takes it.
    Sdk().QueueAdResult(engine::AdResult::Failed);
    window_->Btn_GoonWork();
    StepSeconds(1);
    EXPECT_EQ(Sdk().CountCalls("show"), 1);
    EXPECT_EQ(R().remainingRenewCount, 3);
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 0);
    EXPECT_FALSE(R().renewTimeStampIsCooling);

    // A free-ad card stands in for the ad and names the request.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    window_->Btn_GoonWork();
    // Checked without stepping time: with a card the renewal is carried out within the press
    // itself.
    EXPECT_EQ(R().remainingRenewCount, 2);
    EXPECT_EQ(R().GetAlreadyRecruitedCount(), 3);
    const auto events = Events();
    // Searches the list instead of comparing it whole, as the failed attempt before may have left
    // events of its own.
    EXPECT_NE(std::find(events.begin(), events.end(), "mianguanggao 0/2"), events.end());
}

TEST_F(RecruitmentWindowTest, TheRenewalCooldownResumesOnReopeningAndEnds) {
    Open();
    window_->Btn_GoonWork();
    window_->CloseWindow();
    HallTimeService::Instance()->Advance(100);
    Open();
    EXPECT_FALSE(window_->_btn_Renew->Interactable());
    // 300 s less the 100 s spent closed leaves 200 s, shown as 03:20. The label comes from the
    // saved stamp and does not restart on reopening.
    EXPECT_EQ(Text(window_->t_renewTime), "t30035 03:20");
    StepSeconds(201);
    EXPECT_FALSE(R().renewTimeStampIsCooling);
    EXPECT_EQ(R().renewTimeStamp, -1);
    EXPECT_TRUE(window_->_btn_Renew->Interactable());
}

// A renewal sends out three figures, one at once and the others 0.08 s apart. A pool of four has
// enough, and three land. A pool of two is empty at the third launch, which takes over the first
// figure in mid-flight, so two land.
TEST_F(RecruitmentWindowTest, RenewedFiguresLeaveApartAndAFullPoolTakesOverTheOldestInFlight) {
    for (int figures : {4, 2}) {
        SCOPED_TRACE(figures);
        // Starts from a fresh save, so that the renewal is free and off cooldown again in the
        // second round.
        R() = RecuitmentDataAsset_New();
        window_->_Pool->_maxPoolCount = figures;
        // Discards the spare figures of the previous round, which would otherwise serve beyond the
        // new maximum.
        window_->_Pool->_unUseStack.clear();
        Open();
        log_.Clear();
        window_->Btn_GoonWork();
        EXPECT_EQ(log_.Count("GetOneEffect"), 1u);
        StepSeconds(0.05);
        EXPECT_EQ(log_.Count("GetOneEffect"), 1u) << "0.08 s apart";
        // 0.15 s in: past the second launch at 0.08 and short of the third at 0.16.
        StepSeconds(0.1);
        EXPECT_EQ(log_.Count("GetOneEffect"), 2u);
        StepSeconds(0.1);
        EXPECT_EQ(log_.Count("GetOneEffect"), 3u);
        StepSeconds(2);
        // A figure taken over in flight never lands.
        EXPECT_EQ(log_.Count("PutOneEffect"), figures >= 3 ? 3u : 2u);
        // Figures that landed or were taken over must not linger among those in use.
        EXPECT_TRUE(window_->_Pool->_useQueue.empty());
        window_->CloseWindow();
    }
}

TEST_F(RecruitmentWindowTest, GoingToWorkSwapsThisWindowForPurchasing) {
    Open();
    window_->_btn_GotoWork->Clicked().Invoke();
    StepFrames(1);
    EXPECT_FALSE(window_->IsShown());
    HallWindowBase* purchasing = factory_->GetPurchasingWindow();
    ASSERT_TRUE(purchasing);
    EXPECT_TRUE(purchasing->IsShown());
    EXPECT_EQ(Events(), std::vector<std::string>{"zpdj_qap -1"});
}

// Either an unlocked city in the purchasing save or a city at its threshold is enough to open the
// notice. A locked entry alone is not.
TEST_F(RecruitmentWindowTest, TheNoticeFollowsWhetherPurchasingHasOpened) {
    struct Case {
        const char* what;
        PurchasingCityState state;  // Ohter: no purchasing entry
        bool capableCity;
        bool open;
    };
    for (const Case& c : std::vector<Case>{
             {"nothing yet", PurchasingCityState::Ohter, false, false},
             {"a locked city", PurchasingCityState::Lock, false, false},
             {"an unlocked city", PurchasingCityState::UnLock, false, true},
             {"a city at its threshold", PurchasingCityState::Ohter, true, true},
         }) {
        SCOPED_TRACE(c.what);
        auto& cities = data_->localSaveStruct.PurchasingDataAsset._cityPurchasingDatas;
        cities.clear();
        if (c.state != PurchasingCityState::Ohter) cities.emplace_back()._cityState = c.state;
        // Without map rows no city can count as capable, so the result rests on the purchasing
        // entries unless the case adds a city.
        CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>()->_mapCfgs.clear();
        if (c.capableCity) OneCapableCity();
        Open();
        EXPECT_EQ(window_->_showObj->ActiveSelf(), c.open);
        EXPECT_EQ(window_->_hideObj->ActiveSelf(), !c.open);
        EXPECT_EQ(Text(window_->_ThinkInfoAni->_content), c.open ? "t30029" : "t30030");
        window_->CloseWindow();
    }
}

// The dot works from the save and the table without a window being open. It adds whole periods
// since the stamp: 600 s at 300 s a period gives 8 + 2 = 10, which is full, while 599 s gives 8 +
// 1 = 9.
TEST_F(RecruitmentWindowTest, TheHallDotCountsWholePeriodsFromTheDueStamp) {
    auto* dot = engine::Node::Create("Dot")->AddComponent<RecuitmentRedPointService>();
    struct Case {
        const char* what;
        int cooling;
        int waiting;
        int64_t stampFromNow;
        bool full;
    };
    for (const Case& c : std::vector<Case>{
             {"no candidate pending", 300, 0, 0, true},
             {"two whole periods reach the maximum", 300, 8, -600, true},
             {"one second short of the second period", 300, 8, -599, false},
             {"stamp ahead", 300, 9, 299, false},
             {"cooling below 1", 0, 0, 100, true},
         }) {
        SCOPED_TRACE(c.what);
        Table()._faceTestCoolingTime = c.cooling;
        R().toBeInterviewedPersonCount = c.waiting;
        // An offset of 0 stands for "none pending" and becomes the stamp -1, not a stamp of now.
        R().faceTestTimeStamp = c.stampFromNow == 0 ? -1 : Now() + c.stampFromNow;
        EXPECT_EQ(dot->CheckPoint(), c.full);
    }
}

}  // namespace
