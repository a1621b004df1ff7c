// The hall's start: its order, the page the guide forces, the day checks on
// the game clock, the unlock notices and the front's checks.
#include "hall/room/HallRoomService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DeleationFindMgr.h"
#include "data/DelegetCFG.h"
#include "data/LevelData.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/HallTimeService.h"
#include "hall/vip/DailyGetWindow_Vip.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/NewSystemTipsWindow.h"
#include "tests/level/windows/HallWindowRig.h"

// A window that counts its fillings and can fail them.
class CountingWindow : public HallWindowBase {
public:
    // Only the base window's fields are described; inits and fails are left out, so tests set them
    // on the live object.
    static void Describe(engine::Fields<CountingWindow>& f) { f.Base<HallWindowBase>(); }
    void InitWindow() override {
        // The count goes up before the throw, so a failed filling is counted as well.
        ++inits;
        if (fails) throw std::runtime_error("broken window");
    }
    int inits = 0;
    bool fails = false;
};
QV_COMPONENT(CountingWindow);

// The sign-in window, counting its openings.
class CountingSignIn : public DailyGetWindow_Vip {
public:
    static void Describe(engine::Fields<CountingSignIn>& f) { f.Base<DailyGetWindow_Vip>(); }
    // The base version is not called, so an opening leaves its mark in the count alone.
    void InitWindow() override { ++inits; }
    int inits = 0;
};
QV_COMPONENT(CountingSignIn);

namespace {

namespace sb = qvtest::scene;
using hallwindows::WindowTemplate;
using Page = HallRoomCurPage;

// Unix seconds of a China wall-clock time.
int64_t China(int y, unsigned m, unsigned d, int h = 12, int mi = 0) {
    using namespace std::chrono;
    const sys_days date = year_month_day{year{y}, month{m}, day{d}};
    // China time is UTC+8, hence the 28800 seconds taken off. Noon on 2024-03-15 is 19797 days *
    // 86400 + 43200 - 28800 = 1710475200, which is 04:00 UTC.
    return date.time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 - 28800;
}
// The same day as kNoon, written as year, month and day in one number. The save keeps its dates as
// text in this form.
constexpr int kToday = 20240315;
const int64_t kNoon = China(2024, 3, 15);

// What the service called on its parts and links, in order.
std::vector<std::string>& Calls() {
    // One list serves the parts and the links, which is what makes their relative order visible.
    // It outlives a single test, so Start and TearDown both empty it.
    static std::vector<std::string> calls;
    return calls;
}
void Rec(std::string what) {
    Calls().push_back(std::move(what));
}

// Stand-ins for the hall's parts: each records the calls the service makes.
class FakeMap : public ChooseLevelsService {
public:
    // This goes through Instance(), so the service must have made itself the instance before it
    // sets up its parts.
    void Init() override {
        Rec("choose");
        // The city map may keep the sign-in window shut on this visit.
        if (!allowSignIn) HallRoomService::Instance()->isOpenDaliySign = false;
    }
    // Static because Start creates the map itself: a test has to choose the value before the
    // object exists. TearDown puts it back to true for the next test.
    static inline bool allowSignIn = true;
};
// The empty OnCreate and OnStart keep the real area's own start from running on a node that has
// none of its content.
class FakeArea : public EconomicAreaService {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void Init() override { Rec("economic"); }
    // The argument is not recorded, so tests see that the desks were addressed but not whether
    // they were shown or hidden.
    void ShowRecutAndPur(bool) override { Rec("recruit desks"); }
    void ShowDelegation(bool on) override { Rec(on ? "desk on" : "desk off"); }
    void ShowDelegationAfterUnlock() override { Rec("desk after unlock"); }
};
// These overrides record and touch nothing else, so a change of the saved theater flag seen by a
// test comes from the service.
class FakeTurn : public HallRoomTheaterTurn {
public:
    void TurnOn() override { Rec("theaterOn"); }
    void TurnOff() override { Rec("theaterOff"); }
};
class FakeSignIn : public DailySignInIcon {
public:
    void Init() override { Rec("signIn"); }
};
class FakeVip : public VipIconService {
public:
    void OnDestroy() override {}
    void Init() override { Rec("vip"); }
};
class FakeIconPos : public IconPosInfoService {
public:
    void Init() override { Rec("iconPos"); }
    void Flash() override { Rec("iconPosFlash"); }
};
class FakeFreeAd : public FreeAdGiftIcon {
public:
    void Init() override { Rec("freeAd"); }
    void Flash() override { Rec("freeAdFlash"); }
};
class FakeBar : public PlayerInfoService {
public:
    void OnStart() override {}
    void OnDestroy() override {}
    void OnApplicationPause(bool) override {}
    // The amount is recorded with its sign, so a spend of two reads "spend -2".
    void ChangePhysicalStrengthCount(int n, int, bool) override {
        Rec("spend " + std::to_string(n));
    }
    void AddPS(int n) override { Rec("add " + std::to_string(n)); }
};

// Runs the real service against recording parts. SetUp prepares the windows, the clock and the
// links; a test then edits the save and calls Start for a hall visit. The save lives across visits
// within a test, while the service and its parts are new each time.
class HallRoomServiceTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        // The names have to match the paths that SetUp gives the factory, such as "Order" for
        // "Hall/Order".
        for (const char* name : {"Order", "Task", "Delegation"})
            PutWindow(name, WindowTemplate("CountingWindow", 0));
        PutWindow("SignIn", WindowTemplate("CountingSignIn", 0));
        // Id 12 ties the window's text field to the Text inside the same template, so tests can
        // read the notice the service wrote.
        for (const char* type : {"NewSystemTipsWindow", "NewSystemTipsWindow_Theater"})
            PutWindow(type, WindowTemplate(type, 3, {{"_tipsContentText", sb::Ref(12)}},
                                           {sb::Ui("txt", {sb::Comp("Text").Id(12)})}));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_orderWindowObj = "Hall/Order";
        factory_->_obj_TaskWindow = "Hall/Task";
        factory_->_delegationWindowObj = "Hall/Delegation";
        factory_->dailySignInObj_Vip = "Hall/SignIn";
        factory_->_newSystemTipsWindowObj = "Hall/NewSystemTipsWindow";
        factory_->_newSystemTipsWindowObj_Theater = "Hall/NewSystemTipsWindow_Theater";
        HallTimeService::Instance()->SetStartTime(kNoon);
        // Slot i opens at i + 1 souvenirs, so n collected souvenirs, up to eight, open slots 0 to
        // n - 1.
        Delegation().unlockNeedSouvenirCount = {1, 2, 3, 4, 5, 6, 7, 8};
        Link();
    }
    void TearDown() override {
        // The links are static and their lambdas hold this fixture's pointer. They must be dropped
        // before the fixture goes, or the next user would call into a dead object.
        HallRoomService::links = {};
        FakeMap::allowSignIn = true;
        calls_.clear();
        HallWindowTest::TearDown();
    }

    // The links record their calls; the guide is present unless unset.
    void Link() {
        HallRoomLinks& l = HallRoomService::links;
        // Everything is cleared first, so a link not set below stays empty until a test fills it
        // in.
        l = {};
        // The member is read at the time of the call, so a test can change guide_ after SetUp
        // without linking again.
        l.guidePresent = [this] { return guide_; };
        l.startGuide = [this](int nav, std::function<void()> end) {
            calls_.push_back("guide " + std::to_string(nav));
            // The end callback is kept and not run. A guide therefore stays in progress until the
            // test calls navEnds_[nav] itself.
            navEnds_[nav] = std::move(end);
        };
        l.setRemainingDelegationTimes = [this](HallWindowBase&) {
            calls_.push_back("delegations");
        };
        l.addOrderCountOutSide = [this](HallWindowBase&, int n) {
            calls_.push_back("orders " + std::to_string(n));
        };
    }

    // A new hall visit: the last one's service goes, a new one starts with
    // recording stand-ins for its parts.
    HallRoomService* Start() {
        // The parts sit on the same node and go with it. Destroying at once, not at the end of a
        // frame, means the old service is gone before the new one is created.
        if (svc_) engine::DestroyImmediate(svc_->GetNode());
        // Emptied after the old service has gone, so whatever its removal records does not show up
        // in the new visit.
        calls_.clear();
        engine::Node* node = engine::Node::Create("HallRoomService");
        svc_ = node->AddComponent<HallRoomService>();
        // The parts are attached before the frame below in which the service starts, because that
        // start calls them.
        svc_->signIn_Icon = node->AddComponent<FakeSignIn>();
        map_ = node->AddComponent<FakeMap>();
        svc_->_ChooseLevelsService = map_;
        svc_->_EconomicAreaService = node->AddComponent<FakeArea>();
        svc_->_theaterTurn = node->AddComponent<FakeTurn>();
        svc_->vip_IconService = node->AddComponent<FakeVip>();
        svc_->iconPosService = node->AddComponent<FakeIconPos>();
        svc_->freeAdCardService = node->AddComponent<FakeFreeAd>();
        bar_ = node->AddComponent<FakeBar>();
        svc_->_PlayerInfoService = bar_;
        // Plays the part of the page dispatcher: it subscribes to the placement event while the
        // register event is raised. A "page N" entry therefore also proves that registration came
        // before placement.
        svc_->OnHallRoomPageRegister.Add([this] {
            calls_.push_back("register");
            svc_->OnDirectLocationPage.Add(
                [this](int page) { calls_.push_back("page " + std::to_string(page)); });
        });
        StepFrames(1);
        return svc_;
    }

    bool Called(const std::string& what) const {
        // Looks for presence alone; tests that care about order compare the whole list.
        return std::find(calls_.begin(), calls_.end(), what) != calls_.end();
    }
    // Gives null for a null window as well as for one of another type, so callers assert on the
    // result first.
    CountingWindow* Window(HallWindowBase* w) { return dynamic_cast<CountingWindow*>(w); }
    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    NewGuideDataAsset& Guide() { return Save().NewGuideDataAsset; }
    PlayerDataAsset& Player() { return Save().PlayerDataAsset; }
    DelegetCFGDataAsset& Delegation() {
        return *CFGMananger::Instance()->GetGameCFG<DelegetCFGDataAsset>();
    }
    void CollectSouvenirs(int n) {
        auto level = Save().LevelDataAsset.GetLevelDataForID(0);
        // Flags are set from the front and none is cleared. Collecting 3 and later 7 leaves 7 in
        // total, not 10.
        for (int i = 0; i < n; ++i) level->souvenirIsGet[i] = true;
    }

    bool guide_ = true;
    std::vector<std::string>& calls_ = Calls();
    std::map<int, std::function<void()>> navEnds_;  // by nav
    HallRoomService* svc_ = nullptr;
    FakeMap* map_ = nullptr;
    FakeBar* bar_ = nullptr;
};

TEST_F(HallRoomServiceTest, ANewPlayersFirstVisitBuildsTheHallInOrder) {
    Start();
    // Registration has to come first so that the later "page 1" finds a listener. The theater is
    // off because nothing has opened it in a new save. "delegations" comes at the end because a
    // new save has no date for the last refresh.
    const std::vector<std::string> expected = {"register", "choose",   "economic", "theaterOff",
                                               "signIn",   "vip",      "iconPos",  "freeAd",
                                               "page 1",   "desk off", "guide 1",  "delegations"};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(HallRoomService::Instance(), svc_);
    // The service works on the save itself and not on a copy, so its page changes land in the
    // saved data directly.
    EXPECT_EQ(svc_->HallData, &Save().HallDataAsset);
    EXPECT_TRUE(svc_->isOpenDaliySign);
    EXPECT_TRUE(Guide().isFirstEnterHall);
    EXPECT_TRUE(Guide().isEnterDHFirst_guide1);
    EXPECT_TRUE(Guide().isEnterDHFirst_guide2);
    EXPECT_EQ(Save().HallDataAsset.hallRoomCurPage, Page::EconomicArea);

    // Both windows were filled and are hidden, holding their content.
    for (HallWindowBase* w : {factory_->GetOrderWindow(), factory_->GetTaskWindow()}) {
        ASSERT_TRUE(Window(w));
        // A count of one also shows that asking the factory for the window hands back the filled
        // one without filling it again.
        EXPECT_EQ(Window(w)->inits, 1);
        EXPECT_FALSE(w->IsShown());
    }
}

TEST_F(HallRoomServiceTest, TheGuideForcesThePageOfEachEarlyVisit) {
    struct Case {
        const char* what;
        bool first, second, third, dhSecond;
        Page saved;
        const char* page;
        const char* nav;  // nullptr: none
    };
    // In the first four cases the saved page differs from the expected one, so the page can only
    // have come from the guide. In the last the guide is done and the saved theater page shows.
    const std::vector<Case> cases = {
        {"first visit", false, false, false, false, Page::TheaterArea, "page 1", "guide 1"},
        {"before the city's second visit", true, false, false, false, Page::TheaterArea, "page 2",
         nullptr},
        {"after the city's second visit", true, false, false, true, Page::ChooseArea, "page 1",
         "guide 2"},
        {"the visit after", true, true, false, true, Page::EconomicArea, "page 2", "guide 3"},
        {"guide done", true, true, true, true, Page::TheaterArea, "page 3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A start moves these flags in the shared save, so each case sets all four again instead
        // of relying on the one before.
        Guide().isFirstEnterHall = c.first;
        Guide().isSecondEnterHall = c.second;
        Guide().isThirdEnterHall = c.third;
        Guide().isEnterDHSecond = c.dhSecond;
        Save().HallDataAsset.hallRoomCurPage = c.saved;
        Start();
        EXPECT_TRUE(Called(c.page));
        // All three guides are checked, so a case fails both when its guide does not start and
        // when another one does.
        for (const char* nav : {"guide 1", "guide 2", "guide 3"})
            EXPECT_EQ(Called(nav), c.nav && std::string(c.nav) == nav) << nav;
    }
    EXPECT_FALSE(Guide().isSecondEnterHall && !Guide().isEnterDHSecond);

    // Without the guide the saved page shows and no flag moves.
    guide_ = false;
    // These are the flags of a first visit, which with the guide present would force page 1 and
    // set isFirstEnterHall. Page 2 therefore comes from the save.
    Guide() = NewGuideDataAsset();
    Save().HallDataAsset.hallRoomCurPage = Page::ChooseArea;
    Start();
    EXPECT_TRUE(Called("page 2"));
    EXPECT_FALSE(Guide().isFirstEnterHall);
    EXPECT_TRUE(log_.Contains("当前场景无新手指引"));
}

TEST_F(HallRoomServiceTest, ANewDayResetsTheDailyCountersOnceAndJudgesTheStreak) {
    struct Case {
        const char* what;
        int64_t now;
        std::string lastLogIn;
        int64_t lastSignIn;  // 0: never
        int signInDays;
        bool newDay;
        int streakAfter;  // from 4
        int signInDaysAfter;
    };
    // The streak goes by calendar date, not by elapsed hours. From 23:59 on the 14th to 23:59 on
    // the 15th is one date apart and keeps the 4. One minute later it is the 16th, two dates
    // apart, and the streak drops to 0. A second start on the same day changes nothing, even with
    // no sign-in on record.
    const std::vector<Case> cases = {
        {"first start ever", kNoon, "", 0, 0, true, 0, 0},
        {"second start of the day", kNoon, "20240315", 0, 0, false, 4, 0},
        {"day after a sign-in at 23:59", China(2024, 3, 15, 23, 59), "20240314",
         China(2024, 3, 14, 23, 59), 3, true, 4, 3},
        {"two days after it, at midnight", China(2024, 3, 16, 0, 0), "20240315",
         China(2024, 3, 14, 23, 59), 3, true, 0, 3},
        {"the thirtieth day", kNoon, "20240314", China(2024, 3, 14), 30, true, 4, 0},
        {"the twenty-ninth", kNoon, "20240314", China(2024, 3, 14), 29, true, 4, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HallTimeService::Instance()->SetStartTime(c.now);
        PlayerDataAsset& p = Player();
        p.lastLogInTime = c.lastLogIn;
        p.lastSignInTime = c.lastSignIn ? std::to_string(c.lastSignIn) : "";
        p.signInDays = c.signInDays;
        // Each case starts from a streak of 4 with counters that are not zero, so a reset can be
        // told from a value left alone.
        p.continueSignInDays = 4;
        p.todayEnterLevelCount = 3;
        p.isCanSignIn_Daily = false;
        p.contineSignInIsGetReward = std::vector<bool>(7, true);
        Save().PersistenceDataAsset.SetTodaySeeAdCount(2);
        // Cleared per case, since the message from the second case would otherwise count for those
        // after it.
        log_.Clear();
        Start();
        // The key is taken in China time: 23:59 on the 15th gives 20240315, and midnight one
        // minute later gives 20240316.
        const int today = HallTimeService::DayKey(HallTimeService::ConvertLong2Datetime(c.now));
        EXPECT_EQ(p.todayEnterLevelCount, c.newDay ? 0 : 3);
        EXPECT_EQ(Save().PersistenceDataAsset.GetTodaySeeAdCount(), c.newDay ? 0 : 2);
        EXPECT_EQ(p.isCanSignIn_Daily, c.newDay);
        EXPECT_EQ(p.lastLogInTime, c.newDay ? std::to_string(today) : c.lastLogIn);
        EXPECT_EQ(p.continueSignInDays, c.streakAfter);
        EXPECT_EQ(p.signInDays, c.signInDaysAfter);
        // The two day counts differ only in the thirtieth-day case, 30 against 0. That is where
        // the reward flags are cleared together with the count; a lost streak leaves them set.
        EXPECT_EQ(p.contineSignInIsGetReward[0], c.signInDaysAfter == c.signInDays);
        EXPECT_EQ(log_.Contains("今日非第一次进入游戏不刷新签到！"), !c.newDay);
        EXPECT_TRUE(Called("signIn") && Called("freeAd"));  // every start
    }
}

TEST_F(HallRoomServiceTest, TheSignInWindowOpensByItselfOnlyWhenAllFourHold) {
    struct Case {
        const char* what;
        int levels;
        bool canSign, introduced, cityMapAllows;
        bool opens;
    };
    // The first case has all conditions met, and each of the others breaks one of them. Five
    // levels is the lowest count that opens the window, as the case with four shows.
    const std::vector<Case> cases = {
        {"all four", 5, true, true, true, true},
        {"four levels", 4, true, true, true, false},
        {"signed in", 6, false, true, true, false},
        {"no delegations", 5, true, false, true, false},
        {"city map said no", 5, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player().lastLogInTime = std::to_string(kToday);  // same day: counters stay
        Player().todayEnterLevelCount = c.levels;
        // On a new day the start would turn this back on and spoil the "signed in" case, so the
        // login date above matters here too.
        Player().isCanSignIn_Daily = c.canSign;
        Guide().isIntroduceDelegation = c.introduced;
        // The factory keeps the window between visits. It is null until the first opening, and
        // afterwards its count has to be put back to 0 to judge the next case alone.
        auto* before = dynamic_cast<CountingSignIn*>(factory_->dailySignWindow_Vip.Get());
        if (before) before->inits = 0;
        FakeMap::allowSignIn = c.cityMapAllows;
        Start();
        auto* w = dynamic_cast<CountingSignIn*>(factory_->dailySignWindow_Vip.Get());
        // If no window was ever built, this is false, which is right for a case that must not open
        // it.
        EXPECT_EQ(w && w->inits == 1, c.opens);
        if (w) {
            EXPECT_TRUE(w->_isPlayOpen);  // muted for that opening only
        }
    }
}

TEST_F(HallRoomServiceTest, NewDelegationSlotsAreRecordedWithOneNoticeAndTheFirstGuide) {
    CollectSouvenirs(3);  // thresholds 1, 2, 3: slots 0 to 2
    Start();
    // The ids are the positions of the thresholds reached, counted from 0. Three slots open at
    // once, yet they share one notice.
    EXPECT_EQ(Save().delegationDataAsset.alreadyUnlockDelegationCityID,
              (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Called("guide 27"));
    EXPECT_TRUE(Guide().isIntroduceDelegationUnlock);
    NewSystemTipsWindow* notice = factory_->GetNewSystemTipsWindow();
    ASSERT_TRUE(notice && notice->_tipsContentText);
    EXPECT_EQ(notice->_tipsContentText->GetText(), "恭喜解锁新的委托栏,快去工作室看看吧！");
    EXPECT_TRUE(svc_->isShowedTC);
    EXPECT_TRUE(Called("desk off") && Called("desk after unlock"));

    // Nothing new: no notice on the next visit, no guide again.
    Start();
    // The notice flag belongs to the service and starts anew with it, while the recorded slots and
    // the guide's flag come from the save. That is why the second visit stays quiet.
    EXPECT_FALSE(svc_->isShowedTC);
    EXPECT_FALSE(Called("guide 27"));

    // The seventh slot is recorded without a notice.
    CollectSouvenirs(7);
    // Seven souvenirs reach thresholds 1 to 7 and slots 0 to 5 are already recorded, so slot 6 is
    // the one new entry.
    Save().delegationDataAsset.alreadyUnlockDelegationCityID = {0, 1, 2, 3, 4, 5};
    Start();
    EXPECT_EQ(Save().delegationDataAsset.alreadyUnlockDelegationCityID.size(), 7u);
    EXPECT_FALSE(svc_->isShowedTC);

    // While the theater's unlock guide runs nothing is recorded.
    CollectSouvenirs(8);
    // Eight souvenirs would open slot 7 as well, so a size that stays at 7 shows that the check
    // was held back.
    Guide()._isIn_IntroduceTheaterUnlock = true;
    Start();
    EXPECT_EQ(Save().delegationDataAsset.alreadyUnlockDelegationCityID.size(), 7u);
}

TEST_F(HallRoomServiceTest, WithoutTheGuideTheDelegationDeskStaysHidden) {
    guide_ = false;
    CollectSouvenirs(5);
    Start();
    EXPECT_TRUE(Called("desk off"));
    EXPECT_FALSE(Called("desk after unlock"));
    EXPECT_FALSE(Guide().isIntroduceDelegationUnlock);
    // The slots are recorded even without the guide; what stays away is the desk and the
    // introduction.
    EXPECT_EQ(Save().delegationDataAsset.alreadyUnlockDelegationCityID.size(), 5u);

    // The one threshold is 10 and five souvenirs are collected, so no slot qualifies and the start
    // logs that instead.
    Delegation().unlockNeedSouvenirCount = {10};
    Start();
    EXPECT_TRUE(log_.Contains("当前无解锁委托城市"));
}

TEST_F(HallRoomServiceTest, ANewTheaterPlaceSwitchesThePageOnWithItsGuideAndNotice) {
    // Set after SetUp, because Link clears the links. With this result the start treats a theater
    // place as newly opened.
    HallRoomService::links.theaterLevelsInit = [] { return std::pair{true, 1}; };
    Start();
    EXPECT_TRUE(log_.Contains("有新解锁的小剧场"));
    EXPECT_TRUE(Called("guide 26"));
    // The flag stays up while the guide runs, and during that time no delegation slots are
    // recorded. The end callback, run by hand below, lowers it and marks the guide as seen.
    EXPECT_TRUE(Guide()._isIn_IntroduceTheaterUnlock);
    EXPECT_TRUE(Called("theaterOn"));
    EXPECT_TRUE(Save().HallDataAsset._isOpenTheaterPage);
    NewSystemTipsWindow_Theater* notice = factory_->GetNewSystemTipsWindow_Theater();
    ASSERT_TRUE(notice->_tipsContentText);
    EXPECT_EQ(notice->_tipsContentText->GetText(), "有新的小剧场开放啦，快去看看吧");
    ASSERT_TRUE(navEnds_[26]);
    navEnds_[26]();
    EXPECT_FALSE(Guide()._isIn_IntroduceTheaterUnlock);
    EXPECT_TRUE(Guide().isIntroduceTheaterUnlock);

    // Without a theater switch in the scene the saved flag stays.
    svc_->_theaterTurn = nullptr;
    Save().HallDataAsset._isOpenTheaterPage = false;
    svc_->OnTheaterTurnON();
    EXPECT_FALSE(Save().HallDataAsset._isOpenTheaterPage);
}

TEST_F(HallRoomServiceTest, ADelegationRunAcrossMidnightReopensTheBoardThenTheDayCheckClosesIt) {
    auto* find = root_->AddComponent<DeleationFindMgr>();
    // One frame passes so that the manager has started before its flag is set and the service
    // looks for it.
    StepFrames(1);
    find->_isFindMode = true;
    // One day before the test clock's date, so the day check finds a new day, refreshes the
    // delegations and moves the date to 20240315.
    Save().delegationDataAsset.lastFlashRemainingTime = "20240314";
    Start();
    CountingWindow* board = Window(factory_->_delegationWindow.Get());
    ASSERT_TRUE(board);
    // The filling came from find mode and the hiding from the day check after it. In the opposite
    // order the board would end up shown.
    EXPECT_EQ(board->inits, 1);  // opened
    EXPECT_TRUE(Called("delegations"));
    EXPECT_FALSE(board->IsShown());
    EXPECT_TRUE(find->_isFindMode);  // the board's to clear
    EXPECT_EQ(Save().delegationDataAsset.lastFlashRemainingTime, "20240315");

    Start();  // same day
    EXPECT_FALSE(Called("delegations"));
    // Find mode is still on from the visit before, so the board opens again. The date is already
    // today's, so nothing closes it.
    EXPECT_TRUE(board->IsShown());

    // A board that cannot open ends find mode.
    factory_->_delegationWindowObj = "Hall/Missing";
    // Both steps are needed: the factory would go on handing out the board it has already built,
    // whatever the path says.
    engine::DestroyImmediate(board->GetNode());
    Start();
    EXPECT_FALSE(find->_isFindMode);
    EXPECT_TRUE(log_.Contains("从找找找模式回到大厅未能正常打开委托面板"));
}

TEST_F(HallRoomServiceTest, AFailingPrebuiltWindowIsLoggedAndStillClosed) {
    // The window is built before the service starts, so that it can be told to fail. The service
    // then fills this same instance.
    CountingWindow* orders = Window(factory_->GetOrderWindow());
    ASSERT_TRUE(orders);
    orders->fails = true;
    Start();
    EXPECT_TRUE(log_.Contains("初始化订单出错。"));
    // Closing does not depend on a successful filling, so a broken window does not stay open over
    // the hall.
    EXPECT_FALSE(orders->IsShown());
    EXPECT_TRUE(Called("delegations"));  // the start went on
}

TEST_F(HallRoomServiceTest, TheFrontChecksCountsAndRoutesSpendsAndGains) {
    Start();
    calls_.clear();
    // A negative count is logged and goes no further: the list checked below has "orders 0" but no
    // "orders -1". Zero is accepted, despite the wording of the message.
    svc_->ChangeOrderCount(-1);
    EXPECT_TRUE(log_.Contains("订单数量输入有误，请输入大于0的数"));
    svc_->ChangeOrderCount(0);
    svc_->ChangeRecuritmentCount(-2);
    EXPECT_TRUE(log_.Contains("小人数量输入有误，请输入大于0的数"));
    svc_->ChangeRecuritmentCount(0);
    svc_->ChangeRecuritmentCount(3);
    // Only the call with 3 adds anyone, one entry per person. The looks lie from 0 to 15; their
    // exact values are not fixed, so the test checks the range.
    const std::vector<int>& staff = Save().RecuitmentDataAssetNew.alreadyRecruitedPersonIDs;
    ASSERT_EQ(staff.size(), 3u);
    for (int look : staff) EXPECT_TRUE(look >= 0 && look < 16);
    // The sign picks the route: below zero goes to the top bar as a spend, zero and above as a
    // gain.
    svc_->ChangePhysicalStrength(-2);
    svc_->ChangePhysicalStrength(0);
    svc_->ChangePhysicalStrength(4);
    EXPECT_EQ(calls_, (std::vector<std::string>{"orders 0", "spend -2", "add 0", "add 4"}));

    Player().goldCount = 50;
    Player().physicalStrengthCount = 2;
    // The sign of a cost does not matter, and having exactly the amount is enough: 50 gold covers
    // -50 but not 51.
    EXPECT_TRUE(svc_->DetermineGoldsIsEnough(-50));
    EXPECT_FALSE(svc_->DetermineGoldsIsEnough(51));
    EXPECT_TRUE(svc_->DeterminePhysicalStrengthIsEnough(-2));
    EXPECT_FALSE(svc_->DeterminePhysicalStrengthIsEnough(-3));
    bar_->_maxPSCount = 9;
    EXPECT_EQ(svc_->GetPSMaxCount(), 9);
    svc_->_PlayerInfoService = nullptr;
    // The limit comes from the top bar, here 9, and falls back to 12 when there is none.
    EXPECT_EQ(svc_->GetPSMaxCount(), 12);  // no top bar

    calls_.clear();
    ad_->actionEndADs.Invoke();
    EXPECT_EQ(calls_, (std::vector<std::string>{"iconPosFlash", "freeAdFlash"}));
    engine::DestroyImmediate(svc_->GetNode());
    // Start destroys svc_ if it is set, so the pointer is cleared once the node is gone.
    svc_ = nullptr;
    ad_->actionEndADs.Invoke();  // left with the scene
    // The service has to leave the ad event when it is destroyed. A count still at 2 shows that
    // the second raise reached nobody.
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(HallRoomServiceTest, PageOperationsSetTheSavedPageAndTheTheaterGuideRunsOnce) {
    // With the early visits marked as done, the start forces no page and begins none of their
    // guides.
    Guide().isFirstEnterHall = Guide().isSecondEnterHall = Guide().isThirdEnterHall = true;
    Start();
    calls_.clear();
    svc_->GoToTheaterArea();
    EXPECT_EQ(Save().HallDataAsset.hallRoomCurPage, Page::TheaterArea);
    EXPECT_TRUE(Called("guide 29"));
    ASSERT_TRUE(navEnds_[29]);
    // The theater guide is marked as seen by its end callback, not by its start. The second
    // GoToTheaterArea below therefore adds nothing to the list.
    navEnds_[29]();
    EXPECT_TRUE(Guide().isIntroduceTheater);
    calls_.clear();
    svc_->GoToTheaterArea();
    svc_->GoToChooseArea();
    svc_->GoToChooseArea();  // the page shown already: set up again
    svc_->GoToEconomicArea();
    // The direct variants save the page and raise the placement event without setting the area up
    // again, so DirectGoToChooseArea gives "page 2" and no further "choose".
    svc_->DirectGoToTheaterArea();
    svc_->DirectGoToChooseArea();
    EXPECT_EQ(calls_,
              (std::vector<std::string>{"choose", "choose", "economic", "page 3", "page 2"}));
    EXPECT_EQ(Save().HallDataAsset.hallRoomCurPage, Page::ChooseArea);

    // Each guide is started twice, but the list holds one run of each. Their end callbacks are not
    // called here, so unlike the theater guide they are marked by starting.
    calls_.clear();
    svc_->StartDaiGouGuide();
    svc_->StartDaiGouGuide();
    svc_->StartWareHourseGuide();
    svc_->StartWareHourseGuide();
    EXPECT_EQ(calls_, (std::vector<std::string>{"recruit desks", "page 2", "guide 5",
                                                "recruit desks", "guide 4"}));
}

}  // namespace
