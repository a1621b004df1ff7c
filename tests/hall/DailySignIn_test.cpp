// The daily sign-in on the game's own window template: today's factors by
// streak day, the turn, the bar, the roll and fly that pays once, the
// streak across days, the milestone rewards and the hall icon's gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SignInCFG.h"
#include "engine/content/SceneFile.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/HallTimeService.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/PlayerInfoService.h"
#include "hall/signin/DailySignInIcon.h"
#include "hall/vip/DailyGetWindow_Vip.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

// Unix seconds of a China wall-clock time.
int64_t China(int y, unsigned m, unsigned d, int h, int mi) {
    using namespace std::chrono;
    // Counts whole days since the Unix epoch, then adds the time of day and takes off 28800
    // seconds, as China is 8 hours ahead of UTC. 00:01 on 15 March becomes 16:01 UTC on 14 March.
    const sys_days date = year_month_day{year{y}, month{m}, day{d}};
    return date.time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 - 28800;
}

constexpr const char* kWindowKey = "HallRoom_DailySignInWindow";

// Starts from 1, so an empty list gives 1, not 0.
int64_t Product(const std::vector<int>& v) {
    int64_t p = 1;
    for (int f : v) p *= f;
    return p;
}

// Takes its list by value, so the caller's order stays as it was.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class DailySignInTest : public hallwindows::HallWindowTest {
protected:
    // Puts the shipped window template into the test's content under the same key that the factory
    // and OpenNew use.
    void WriteWindows() override {
        const auto shipped = qvtest::RepoRoot() / "content" / "templates";
        Put(std::string("templates/") + kWindowKey + ".json",
            qvtest::ReadFile(shipped / (std::string(kWindowKey) + ".json")));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->dailySignInObj_Vip = kWindowKey;
        // Noon leaves the seconds stepped in a test far from midnight, so the day does not change
        // by accident.
        HallTimeService::Instance()->SetStartTime(China(2024, 3, 15, 12, 0));
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        for (int id : {20031, 30009, 30010, 30011, 30037, 30038, 30039, 30040, 30041, 30042, 30043,
                       30044, 30045, 30046})
            texts->languages[0].dynamicTextDic.Set(id, "t" + std::to_string(id));
        SignInCFGDataAsset& cfg = Cfg();
        // One row per list makes the outcome known up to its order: day six pays 6 five times and
        // 7 once, 54432, and day seven pays 5 six times and 8 once, 125000.
        cfg.day6List = {{{6, 6, 6, 6, 6, 7}}};
        cfg.day7List = {{{5, 5, 5, 5, 5, 5, 8}}};
        // Each turn has seven milestones, as a list of kinds and a list of amounts read at the
        // same index. Index 1 of the second turn is kind 1 with 8, which pays 8 stamina; index 2
        // is kind 0 with 800, which pays gold.
        cfg.turnInfo = {{{0, 1, 0, 2, 0, 3, 0}, {200, 5, 500, 1, 1000, 2, 3000}},
                        {{0, 1, 0, 2, 0, 3, 9}, {300, 8, 800, 2, 1500, 3, 5000}}};
        Player().isCanSignIn_Daily = true;
    }

    SignInCFGDataAsset& Cfg() { return *CFGMananger::Instance()->GetGameCFG<SignInCFGDataAsset>(); }
    PlayerDataAsset& Player() { return data_->localSaveStruct.PlayerDataAsset; }
    void BecomeVip() { data_->localSaveStruct.vipDataAsset.SetBecameVIP(true); }
    // A fresh window, as a new hall visit builds it, opened.
    DailyGetWindow_Vip* OpenNew() {
        // Goes past the factory, so each call makes a new window. The result is null when the
        // template or its component is missing, hence the ASSERT_TRUE after each call.
        engine::Node* node = engine::SceneFile::Instantiate(kWindowKey, Layer(0));
        auto* window = node ? node->GetComponent<DailyGetWindow_Vip>() : nullptr;
        if (window) window->OpenWindow();
        StepFrames(1);
        return window;
    }
    static std::string Label(DailyGetWindow_Vip* w) { return w->signInBtn->txt_Info->GetText(); }
    static void Tap(engine::Button* b) { b->Clicked().Invoke(); }
    // A hall visit's start: its day check (and the sign-in's rollover).
    void EnterHall() {
        // The previous hall goes at once, so two of them do not run side by side. The player bar
        // is attached before the first frame, in which the hall's start does its day check.
        if (hall_) engine::DestroyImmediate(hall_->GetNode());
        engine::Node* node = engine::Node::Create("HallRoomService");
        hall_ = node->AddComponent<HallRoomService>();
        bar_ = node->AddComponent<PlayerInfoService>();
        hall_->_PlayerInfoService = bar_;
        StepFrames(1);
    }
    // Keeps the recorded order and leaves out events of other features, so that a test can compare
    // the whole list.
    std::vector<std::string> SignInEvents() const {
        std::vector<std::string> out;
        for (const std::string& e : Events())
            if (e.rfind("qiandao", 0) == 0) out.push_back(e);
        return out;
    }

    HallRoomService* hall_ = nullptr;
    PlayerInfoService* bar_ = nullptr;
};

TEST_F(DailySignInTest, TodaysFactorsFollowTheStreakDay) {
    struct Case {
        int streak;
        size_t factors;
        std::vector<int> row;  // the configured row drawn from; empty: 5 to 9 each
    };
    // The streak counts days already signed, so today draws one factor more, up to seven: 0 gives
    // 1, 6 gives 7 and 40 still gives 7. Up to the fifth day each factor is random from 5 to 9;
    // from the sixth on, the factors are a configured row in shuffled order.
    const std::vector<Case> cases = {{0, 1, {}},
                                     {1, 2, {}},
                                     {4, 5, {}},
                                     {5, 6, {6, 6, 6, 6, 6, 7}},
                                     {6, 7, {5, 5, 5, 5, 5, 5, 8}},
                                     {40, 7, {5, 5, 5, 5, 5, 5, 8}}};
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        Player().continueSignInDays = c.streak;
        // One random draw could pass by luck, so each case is drawn twenty times.
        for (int draw = 0; draw < 20; ++draw) {
            // Returns the gold and leaves the factors in result, so both can be compared after one
            // call.
            const int gold = w->GetSignInResult();
            ASSERT_EQ(w->result.size(), c.factors);
            EXPECT_EQ(gold, Product(w->result));
            if (!c.row.empty()) {
                // Both sides are sorted because the row keeps its values but not their order.
                EXPECT_EQ(Sorted(w->result), Sorted(c.row));
            }
            for (int f : w->result) {
                EXPECT_GE(f, 5);
                EXPECT_LE(f, 9);
            }
        }
    }
    // The shuffle moves the odd factor out of its configured place at times.
    Player().continueSignInDays = 6;
    // The 8 stands last in the configured row. An even shuffle would leave it there in one draw of
    // seven, so fifty draws without a move would practically mean that nothing is shuffled.
    bool moved = false;
    for (int draw = 0; draw < 50 && !moved; ++draw) {
        w->GetSignInResult();
        moved = w->result.back() != 8;
    }
    EXPECT_TRUE(moved);
}

TEST_F(DailySignInTest, TheTurnMovesOnWithTheDayAfterEachThirtiethSignIn) {
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w);
    struct Case {
        int total;
        bool signedToday;
        int turn;
    };
    // Before today's sign-in the turn is the total divided by 30; afterwards the total less one is
    // divided. A total of 30 is thus still turn 0 on the day it was reached and turn 1 the next
    // day, and 61 after signing gives 60 / 30 = 2.
    for (const Case& c : std::vector<Case>{
             {0, false, 0}, {29, false, 0}, {30, true, 0}, {30, false, 1}, {61, true, 2}}) {
        Player().signInToTalDays = c.total;
        Player().isCanSignIn_Daily = !c.signedToday;
        EXPECT_EQ(w->GetSignInTurn(), c.turn) << c.total;
    }
    // Compares addresses: the row returned is the table's own last row, not a copy.
    EXPECT_EQ(Cfg().GetTurnInfo(5), &Cfg().turnInfo.back());  // past the table: the last row
    // An empty table has no last row to fall back on; the lookup then gives null and logs it.
    SignInCFGDataAsset empty;
    EXPECT_EQ(empty.GetTurnInfo(0), nullptr);
    EXPECT_TRUE(log_.Contains("CFGMISS!!!"));
}

TEST_F(DailySignInTest, TheBarSitsAtTheMilestonesAndBetweenThem) {
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w && w->img_Progress);
    struct Case {
        int days;
        float between;  // BaseSinIndaysGetProgress
        float built;    // the width a build shows
    };
    // The helper gives 0 for a day that is not between milestones, and the build then takes the
    // milestone's own width: day 3 has 0 and 180. Day 4 lies midway between 180 and 260, at 220.
    // Days 14 and 29 already reach the widths of days 15 and 30.
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {1, 0, 0},
                                           {3, 0, 180},
                                           {4, 220, 220},
                                           {5, 0, 260},
                                           {6, 302.5f, 302.5f},
                                           {8, 354, 354},
                                           {14, 408, 408},
                                           {15, 0, 408},
                                           {16, 446.357f, 446.357f},
                                           {29, 490, 490},
                                           {30, 0, 490}}) {
        SCOPED_TRACE(c.days);
        EXPECT_NEAR(w->BaseSinIndaysGetProgress(c.days), c.between, 0.01);
        // InitProgress reads the window's own day count, so the save can stay untouched here.
        w->signInDays = c.days;
        w->InitProgress();
        EXPECT_NEAR(w->img_Progress->SizeDelta().x, c.built, 0.01);
    }
}

TEST_F(DailySignInTest, ASignInRollsFliesInAndPaysOnlyOnce) {
    Player().goldCount = 100;
    Player().signInDays = 14;  // today's is the fifteenth: a milestone
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w && w->signInBtn && w->signInBtn->btn);
    EXPECT_EQ(Label(w), "t30039");
    SignRollItems* column = w->signRollItems[0].Get();
    // A streak of 0 means one factor today: the first column is open and the second still carries
    // its lock.
    EXPECT_FALSE(column->obj_suo->ActiveSelf());
    EXPECT_TRUE(w->signRollItems[1]->obj_suo->ActiveSelf());

    Tap(w->signInBtn->btn.Get());
    ASSERT_EQ(w->result.size(), 1u);
    // With a single factor the gold is that factor itself. It is paid in the tap, before the roll
    // shows it, so the payment does not depend on the animation reaching its end.
    const int gold = w->result[0];
    // Paid and recorded at once; the button no longer signs in.
    EXPECT_EQ(Player().goldCount, 100 + gold);
    EXPECT_FALSE(Player().isCanSignIn_Daily);
    EXPECT_EQ(Player().continueSignInDays, 1);
    EXPECT_EQ(Player().signInToTalDays, 1);
    EXPECT_EQ(Player().signInDays, 15);
    EXPECT_EQ(Player().lastSignInResult, w->result);
    // Saved as text holding Unix seconds.
    EXPECT_EQ(Player().lastSignInTime, std::to_string(China(2024, 3, 15, 12, 0)));
    EXPECT_EQ(SignInEvents(), (std::vector<std::string>{"qiandao_zhudong 1", "qiandao -1"}));
    EXPECT_EQ(Label(w), "t30037");
    EXPECT_FALSE(w->_btnBack->GetNode()->ActiveSelf());
    // A tap during the roll gets its own message and must leave the gold as it was.
    Tap(w->signInBtn->btn.Get());
    EXPECT_TRUE(log_.Contains("签到中"));
    EXPECT_EQ(Player().goldCount, 100 + gold);

    EXPECT_TRUE(column->isroll);
    // Taken on both sides of the 1.2 second mark: 1.15 seconds is just before it, and the next
    // step brings the total to 1.25.
    StepSeconds(1.15);
    EXPECT_FALSE(column->canstoproll);  // the stop comes after 0.2 s + 1 s
    StepSeconds(0.1);
    // The column may already have used the permission to stop and begun slowing, so either sign is
    // accepted.
    EXPECT_TRUE(column->canstoproll || !column->addroll);
    StepSeconds(3);  // slowed, settled and stopped
    EXPECT_TRUE(log_.Contains("0结束"));
    EXPECT_FALSE(column->isroll);
    EXPECT_EQ(Label(w), "t30046");
    // The result rests on the visible cell.
    bool shown = false;
    // Cells move while rolling; the visible one is found by its height, within half a unit of 0,
    // not by its index.
    for (const auto& cell : column->items)
        if (std::abs(cell->Pos().y) < 0.5f)
            shown = cell->txt_Infos->GetText() == std::to_string(gold);
    EXPECT_TRUE(shown);

    // The reward text, the back button and the bar are checked only after the flight, as they
    // follow the roll.
    StepSeconds(2);  // one flight, then the bar
    EXPECT_EQ(w->txt_Reward->GetText(), std::to_string(gold));
    EXPECT_TRUE(w->_btnBack->GetNode()->ActiveSelf());
    EXPECT_NEAR(w->img_Progress->SizeDelta().x, 408, 0.01);
    // Index 5 is the milestone of fifteen days: reached by this sign-in but not yet collected.
    EXPECT_EQ(w->dayAwardItems[5]->state, AwardState::UnGet);
    EXPECT_TRUE(w->isCanGetReward[5]);
    // With the roll over, a tap gets a different message than during it, and still pays nothing.
    Tap(w->signInBtn->btn.Get());
    EXPECT_TRUE(log_.Contains("今日已签到"));
    EXPECT_EQ(Player().goldCount, 100 + gold);
}

TEST_F(DailySignInTest, AVipAlsoGetsTheLastFactorAsStamina) {
    BecomeVip();
    Player().continueSignInDays = 6;
    Player().physicalStrengthCount = 30;
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w && w->powerGroup);
    EXPECT_FLOAT_EQ(w->powerGroup->Alpha(), 1);
    Tap(w->signInBtn->btn.Get());
    ASSERT_EQ(w->result.size(), 7u);
    // The row is shuffled, so the last factor may be 5 or 8 and has to be read from the result.
    // The gold is the same in any order: 125000.
    const int last = w->result.back();
    EXPECT_EQ(Player().physicalStrengthCount, 30 + last);  // over any cap
    EXPECT_EQ(Player().goldCount, 5 * 5 * 5 * 5 * 5 * 5 * 8);
    // Seven columns roll and fly in, which takes far longer than the single one of a first day.
    StepSeconds(12);
    EXPECT_EQ(w->txt_PowerReward->GetText(), std::to_string(last));
    EXPECT_EQ(w->txt_Reward->GetText(), std::to_string(5 * 5 * 5 * 5 * 5 * 5 * 8));
}

TEST_F(DailySignInTest, TheStreakHoldsOverMidnightAndBreaksAfterASkippedDay) {
    struct Visit {
        int64_t at;
        size_t factors;
        int streakAfter;
    };
    // The visits share one save. The first two are two minutes apart and fall on the same UTC day,
    // 15:59 and 16:01, yet count as two days, so the day follows China's calendar. The third skips
    // 16 March and starts again at 1.
    for (const Visit& v : std::vector<Visit>{{China(2024, 3, 14, 23, 59), 1, 1},
                                             {China(2024, 3, 15, 0, 1), 2, 2},
                                             {China(2024, 3, 17, 12, 0), 1, 1}}) {
        SCOPED_TRACE(v.at);
        // The clock must be set before the hall is entered, because the hall's day check is what
        // allows signing again.
        HallTimeService::Instance()->SetStartTime(v.at);
        EnterHall();
        ASSERT_TRUE(Player().isCanSignIn_Daily);
        DailyGetWindow_Vip* w = OpenNew();
        ASSERT_TRUE(w);
        Tap(w->signInBtn->btn.Get());
        EXPECT_EQ(w->result.size(), v.factors);
        EXPECT_EQ(Player().continueSignInDays, v.streakAfter);
        // Lets the roll finish before the window is destroyed and the clock jumps.
        StepSeconds(8);
        engine::DestroyImmediate(w->GetNode());
    }
}

TEST_F(DailySignInTest, ABuildAfterTodaysSignInShowsItsResult) {
    BecomeVip();
    Player().isCanSignIn_Daily = false;
    Player().continueSignInDays = 3;
    Player().signInDays = 3;
    // The window rebuilds its totals from these factors: 6 * 7 * 8 = 336 gold, and the last
    // factor, 8, as stamina.
    Player().lastSignInResult = {6, 7, 8};
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w);
    EXPECT_EQ(Label(w), "t30040");
    EXPECT_EQ(w->txt_Reward->GetText(), "336");
    EXPECT_EQ(w->txt_PowerReward->GetText(), "8");
    EXPECT_EQ(w->signRollItems[2]->items[0]->txt_Infos->GetText(), "8");
    // After signing, a streak of 3 opens exactly columns 0 to 2. Before signing, the same streak
    // would stand for four factors.
    EXPECT_FALSE(w->signRollItems[2]->obj_suo->ActiveSelf());  // signed today
    EXPECT_TRUE(w->signRollItems[3]->obj_suo->ActiveSelf());
    EXPECT_FALSE(w->chengHaoItems[1]->IsLocked());
    EXPECT_TRUE(w->chengHaoItems[2]->IsLocked());
    EXPECT_EQ(w->txt_AccumSignDays->GetText(), "3t30038");
    Tap(w->signInBtn->btn.Get());
    EXPECT_TRUE(log_.Contains("今日已签到"));
    EXPECT_EQ(Player().continueSignInDays, 3);
}

TEST_F(DailySignInTest, AReachedMilestoneIsCollectedOnce) {
    // The hall comes first, as its day check may change the sign-in fields set below.
    EnterHall();
    Player().isCanSignIn_Daily = true;
    Player().signInDays = 7;
    // Not signed today, so 37 / 30 gives turn 1 and the rewards come from the second configured
    // row.
    Player().signInToTalDays = 37;  // the second turn
    Player().contineSignInIsGetReward = {true, false, false, false, false, false, false};
    Player().goldCount = 0;
    Player().physicalStrengthCount = 2;
    DailyGetWindow_Vip* w = OpenNew();
    ASSERT_TRUE(w && w->dailyGetShowTC);
    std::vector<AwardState> states;
    for (const auto& item : w->dayAwardItems) states.push_back(item->state);
    // Seven days reach the milestones at index 0 to 4. The first is marked as collected in the
    // save, so it shows Got, while the last two are still out of reach.
    EXPECT_EQ(states, (std::vector<AwardState>{
                          AwardState::Got, AwardState::UnGet, AwardState::UnGet, AwardState::UnGet,
                          AwardState::UnGet, AwardState::UnFinish, AwardState::UnFinish}));
    EXPECT_EQ(w->dayAwardItems[1]->txt_Count->GetText(), "8");
    EXPECT_EQ(w->dayAwardItems[1]->txt_Days[0]->GetText(), "2t30038");

    // Pays the second row's 8 on top of the 2 set above, and the save marks the milestone so that
    // the next tap is turned down.
    Tap(w->dayAwardItems[1]->btn.Get());  // stamina
    EXPECT_EQ(Player().physicalStrengthCount, 10);
    EXPECT_TRUE(Player().contineSignInIsGetReward[1]);
    EXPECT_TRUE(w->dailyGetShowTC->IsOpen());
    EXPECT_EQ(w->dailyGetShowTC->txt_Title->GetText(), "t30043");
    EXPECT_EQ(w->dailyGetShowTC->txt_Count->GetText(), "+8");
    Tap(w->dayAwardItems[1]->btn.Get());
    EXPECT_TRUE(log_.Contains("不要贪心哦!"));
    EXPECT_EQ(Player().physicalStrengthCount, 10);

    Tap(w->dayAwardItems[2]->btn.Get());  // gold
    EXPECT_EQ(Player().goldCount, 800);
    // An unreached milestone gives its own message, and the gold stays at the 800 just paid.
    Tap(w->dayAwardItems[5]->btn.Get());
    EXPECT_TRUE(log_.Contains("完成了再来吧!"));
    EXPECT_EQ(Player().goldCount, 800);
}

TEST_F(DailySignInTest, TheIconOpensTheWindowOnlyAfterEnoughLevels) {
    EnterHall();
    engine::Node* node = engine::Node::Create("SignInIcon");
    auto* icon = node->AddComponent<DailySignInIcon>();
    icon->btn = node->AddComponent<engine::Button>();
    icon->img_Fill = engine::Node::Create("fill", node)->AddComponent<engine::Image>();
    icon->txt_Info = engine::Node::Create("txt", node)->AddComponent<engine::Text>();
    icon->obj_RedPoint = engine::Node::Create("redPoint", node);
    struct Case {
        int entered;
        bool canSign;
        bool dot;
        float fill;
        std::string info;
    };
    // Five levels are needed: 4 fills 4/5 of the icon, and the text puts the one still missing
    // between two texts, "t30009", "1", "t30010". At 7 the fill stays at 1. The dot needs both
    // enough levels and a sign-in still open, so the last case shows none.
    for (const Case& c : std::vector<Case>{{4, true, false, 0.8f, "t300091t30010"},
                                           {5, true, true, 1, "t30011"},
                                           {7, false, false, 1, "t30011"}}) {
        SCOPED_TRACE(c.entered);
        Player().todayEnterLevelCount = c.entered;
        Player().isCanSignIn_Daily = c.canSign;
        icon->Init();
        EXPECT_EQ(icon->obj_RedPoint->ActiveSelf(), c.dot);
        EXPECT_FLOAT_EQ(icon->img_Fill->FillAmount(), c.fill);
        EXPECT_EQ(icon->txt_Info->GetText(), c.info);
    }

    // Fetched through the factory this time, since the icon must open the factory's window, not a
    // separate one.
    auto* window = factory_->GetDailySignInWindow_Vip<DailyGetWindow_Vip>();
    ASSERT_TRUE(window);
    window->CloseWindow();  // the hall keeps its windows closed until asked
    Player().todayEnterLevelCount = 4;
    Player().isCanSignIn_Daily = true;
    icon->Init();
    Tap(icon->btn.Get());
    // Gives the toast time to appear before its text is read.
    StepSeconds(1.5);
    EXPECT_EQ(ToastText(), "t20031");
    EXPECT_FALSE(window->IsShown());

    Player().todayEnterLevelCount = 5;
    // Draws the icon for the new count, which also turns the dot on: five levels and a sign-in
    // still open.
    icon->Init();
    Tap(icon->btn.Get());
    EXPECT_TRUE(window->IsShown());
    // Opening the window is enough to clear the dot; nothing has been signed yet.
    EXPECT_FALSE(icon->obj_RedPoint->ActiveSelf());
}

}  // namespace
