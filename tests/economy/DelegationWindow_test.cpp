// The delegation board: the first and the growing board, the refresh-all
// and its cooldown, the daily allowance, starting a delegation and its
// refusals, the redraw after a run and the guide's first visit.
#include "economy/delegation/DelegationWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DeleationFindMgr.h"
#include "data/DelegetCFG.h"
#include "data/MapCFG.h"
#include "economy/EconomyHallLinks.h"
#include "economy/delegation/DelegationItemObj.h"
#include "engine/io/Preferences.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/HallTimeService.h"
#include "foundation/LevelNameDic.h"
#include "foundation/startup/SceneTranslation.h"
#include "tests/level/windows/HallWindowRig.h"
#include "tests/support/TestEngine.h"

namespace {

// 2024-03-15 12:00 on the China clock.
constexpr int64_t kStart = 1710475200;
// The two unit prices differ so that a coin text or a stored price shows which grade was drawn: 7
// × 20 = 140 for an easy commission, 13 × 20 = 260 for a hard one.
constexpr int kEasyPrice = 7;
constexpr int kHardPrice = 13;
// Seconds a refresh blocks the next one. With 100 of them gone, the reopening test expects 200
// left, shown as 00:03:20.
constexpr int kCooldown = 300;
// Long enough for a slide out and back.
constexpr int kSlideFrames = 40;

// What one board position shows, as plain pointers for the checks. The struct frees nothing; the
// nodes hang in the board's tree.
struct Position {
    DelegationItemObj* item;
    engine::Node* unlock;
    engine::Node* lock;
    engine::Text* name;
    engine::Text* coins;
    engine::Text* condition;
};

// Builds the tables, the save and a hand-wired board around the real DelegationWindow. The order
// is SetUp, then SetUnlocked if a test needs a step other than L = 0, then MakeBoard, then Open.
// Board() is saved state that outlives closing the window, so tests change it between two openings
// to play a used-up allowance or a return from a run.
class DelegationWindowTest : public hallwindows::HallWindowTest {
protected:
    void SetUp() override {
        HallWindowTest::SetUp();
        // A fixed seed makes the random cities and grades the same on each run, so the checks that
        // depend on a draw cannot pass one time and fail the next.
        engine::Random::SetSeed(11);
        HallTimeService::Instance()->SetStartTime(kStart);
        E().Scenes().Register(SceneTranslation::kLoadingScene, [](engine::Scene&) { return true; });
        EconomyHall::links = {};
        find_ = root_->AddComponent<DeleationFindMgr>();
        auto* maps = CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>();
        maps->_mapCfgs.resize(12);
        for (int id = 0; id < 12; ++id)
            maps->_mapCfgs[id]._mapProvinceName = "省" + std::to_string(id);
        Save().HallDataAsset.alreadyUnlockCitysIDs = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        Save().PlayerDataAsset.physicalStrengthCount = 5;
        SetUnlocked(1);  // L = 0
        StepFrames(1);
    }
    // Tests put lambdas into the links that capture their locals by reference. Those locals are
    // gone here, so the links are emptied before the base tears the rest down.
    void TearDown() override {
        EconomyHall::links = {};
        HallWindowTest::TearDown();
    }

    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    DelegationDataAsset& Board() { return Save().delegationDataAsset; }
    DelegetCFGDataAsset& Table() {
        return *CFGMananger::Instance()->GetGameCFG<DelegetCFGDataAsset>();
    }
    // Thresholds of 0 for the first `reached` steps (L = reached - 1) and
    // out of reach after, an allowance of 3 on every step.
    void SetUnlocked(int reached) {
        DelegetCFGDataAsset& t = Table();
        // Emptied first because the loop appends: a second call, as in the new-step test, would
        // otherwise leave the old thresholds in front and the new ones unused behind them.
        t.unlockNeedSouvenirCount.clear();
        // SetUnlocked(4) gives 0, 0, 0, 0, 104, 105 and so on up to 111. A save without souvenirs
        // therefore passes exactly the first four steps, which is L = 3.
        for (int i = 0; i < 12; ++i) t.unlockNeedSouvenirCount.push_back(i < reached ? 0 : 100 + i);
        t.criticalDeletegetCount.assign(12, 3);
        t.ezGamePreGolds.assign(12, kEasyPrice);
        t.hardGamePreGolds.assign(12, kHardPrice);
        t.delegetFlashTimeCount = kCooldown;
    }

    // The board: six positions in a row between its two slide points.
    DelegationWindow* MakeBoard() {
        engine::Node* node = engine::Node::Create("DelegationWindow", Layer(0));
        board_ = node->AddComponent<DelegationWindow>();
        auto text = [node](const char* name) {
            return engine::Node::Create(name, node)->AddComponent<engine::Text>();
        };
        board_->_goldValueText = text("gold");
        board_->_physicalStrengText = text("stamina");
        board_->delegationTimesText = text("times");
        board_->cdTimerText = text("cd");
        board_->flashAllBtn = engine::Node::Create("flash", node)->AddComponent<engine::Button>();
        board_->obj_Cheat = engine::Node::Create("cheat", node);
        board_->leftPoint = engine::Node::Create("left", node);
        // The slide points lie 900 to either side of the items' rest position at x = 0, so an item
        // left anywhere on the way fails the checks on x after a refresh.
        board_->leftPoint->SetLocalPosition({-900, 0, 0});
        board_->rightPoint = engine::Node::Create("right", node);
        board_->rightPoint->SetLocalPosition({900, 0, 0});
        for (int p = 0; p < DelegationWindow::kItemCount; ++p) {
            engine::Node* at = engine::Node::Create("item" + std::to_string(p), node);
            at->SetActive(false);  // wired before it first becomes active
            at->SetLocalPosition({0, 100.f * p, 0});
            Position pos{};
            pos.item = at->AddComponent<DelegationItemObj>();
            // itemIndex equals the place in _allDelegationItems and in positions_, since all three
            // follow p. The start and return tests rely on it when they compare or set
            // delegationItemIndex.
            pos.item->itemIndex = p;
            pos.unlock = engine::Node::Create("unlock", at);
            pos.unlock->SetActive(false);
            pos.lock = engine::Node::Create("lock", at);
            auto child = [at](const char* name) {
                return engine::Node::Create(name, at)->AddComponent<engine::Text>();
            };
            pos.name = child("name");
            pos.coins = child("coins");
            pos.condition = child("condition");
            pos.item->_unLock = pos.unlock;
            pos.item->_lock = pos.lock;
            pos.item->cityNameTxet = pos.name;
            pos.item->coinsText = pos.coins;
            pos.item->unlockConditionText = pos.condition;
            for (int g = 0; g < 2; ++g) {
                pos.item->gradeImgs.push_back(
                    engine::Node::Create("grade" + std::to_string(g), at));
                pos.item->itemBgs.push_back(engine::Node::Create("bg" + std::to_string(g), at));
            }
            pos.item->gotoButton = engine::Node::Create("go", at)->AddComponent<engine::Button>();
            board_->_allDelegationItems.push_back(pos.item);
            positions_.push_back(pos);
            at->SetActive(true);
        }
        StepFrames(1);
        return board_;
    }
    // Steps past the slide so that checks meet items at rest. Tests that look at the state during
    // the slide, or need the clock to stand still, call OpenWindow themselves.
    void Open() {
        board_->OpenWindow();
        StepFrames(kSlideFrames);
    }
    std::string LoadName() { return engine::Preferences::Instance().GetString("LoadName"); }
    bool FlashReady() { return board_->flashAllBtn->Interactable(); }

    DeleationFindMgr* find_ = nullptr;
    DelegationWindow* board_ = nullptr;
    std::vector<Position> positions_;
};

TEST_F(DelegationWindowTest, FirstOpeningAtTheFirstStepDrawsOneCommissionInCityZero) {
    // Lowers the second threshold from 101 to 10; the first position still locked then has a
    // condition text of "0/10".
    Table().unlockNeedSouvenirCount[1] = 10;
    MakeBoard();
    board_->SetRemainingDelegationTimes();  // the hall's first entry of the day
    Open();
    ASSERT_EQ(Board().cityIds, std::vector<int>{0});
    ASSERT_EQ(Board().citysGrade.size(), 1u);
    const int grade = Board().citysGrade[0];
    const Position& first = positions_[0];
    EXPECT_TRUE(first.unlock->ActiveSelf());
    EXPECT_FALSE(first.lock->ActiveSelf());
    EXPECT_TRUE(first.item->gradeImgs[grade]->ActiveSelf());
    EXPECT_FALSE(first.item->gradeImgs[1 - grade]->ActiveSelf());
    EXPECT_EQ(first.name->GetText(), "【<color=#436EEE>省0</color>】");
    // The shown reward is the unit price × 20, whatever the level's targets.
    EXPECT_EQ(first.coins->GetText(), std::to_string((grade ? kHardPrice : kEasyPrice) * 20));
    for (int p = 1; p < DelegationWindow::kItemCount; ++p) {
        EXPECT_TRUE(positions_[p].lock->ActiveSelf()) << p;
        EXPECT_FALSE(positions_[p].unlock->ActiveSelf()) << p;
    }
    EXPECT_EQ(positions_[1].condition->GetText(), "0/10");
    EXPECT_EQ(board_->delegationTimesText->GetText(), "3/3");
    EXPECT_EQ(board_->_physicalStrengText->GetText(), "5/12");
}

// Nine cities are open but only six positions exist. The first fill may use cities 0 to 5 alone,
// while a refresh draws from 0 to 8.
TEST_F(DelegationWindowTest, AWideBoardDrawsFromTheFirstSixAndARefreshFromAll) {
    SetUnlocked(9);  // L = 8
    MakeBoard();
    Open();
    ASSERT_EQ(Board().cityIds.size(), 6u);
    for (int city : Board().cityIds) EXPECT_LT(city, 6);
    std::vector<int> seen(9, 0);
    for (int round = 0; round < 20; ++round) {
        // -1 removes the stamp of the previous round. A round lasts only 40 frames, far less than
        // the 300-second cooldown, which would otherwise still be running.
        Board().clickFlashAllBtnStamp = -1;
        board_->FalshAllItems();
        StepFrames(kSlideFrames);
        ASSERT_EQ(Board().cityIds.size(), 6u);
        ASSERT_EQ(Board().citysGrade.size(), 6u);
        for (int city : Board().cityIds) {
            // ASSERT, not EXPECT: a city of 9 or more must end the test before it indexes past the
            // nine counters.
            ASSERT_LT(city, 9);
            ++seen[city];
        }
    }
    // Twenty rounds of six positions make 120 draws; a single one from cities 6 to 8 is enough to
    // show that the refresh looks beyond the first six.
    EXPECT_GT(seen[6] + seen[7] + seen[8], 0);
    // Two refreshes over each other still leave one commission a position.
    board_->Z_CheatFlash();
    // Five frames are less than a slide, so the second refresh starts while the first still moves.
    // Entries added twice would make the lists longer than six.
    StepFrames(5);
    board_->Z_CheatFlash();
    StepFrames(kSlideFrames);
    EXPECT_EQ(Board().cityIds.size(), 6u);
    EXPECT_EQ(Board().citysGrade.size(), 6u);
    // Every position is back where it started.
    for (int p = 0; p < DelegationWindow::kItemCount; ++p)
        EXPECT_FLOAT_EQ(positions_[p].item->GetNode()->LocalPosition().x, 0) << p;
}

TEST_F(DelegationWindowTest, ANewStepKeepsTheBoardAndAddsTheNextCity) {
    SetUnlocked(3);  // L = 2
    MakeBoard();
    Open();
    const std::vector<int> cities = Board().cityIds;
    const std::vector<int> grades = Board().citysGrade;
    ASSERT_EQ(cities.size(), 3u);
    board_->CloseWindow();
    SetUnlocked(4);  // L = 3
    Open();
    ASSERT_EQ(Board().cityIds.size(), 4u);
    EXPECT_EQ(std::vector<int>(Board().cityIds.begin(), Board().cityIds.begin() + 3), cities);
    EXPECT_EQ(std::vector<int>(Board().citysGrade.begin(), Board().citysGrade.begin() + 3), grades);
    // City 3 opens between the two openings. The first three entries must keep their order, and
    // the new city goes to the end, at index 3.
    EXPECT_EQ(Board().cityIds[3], 3);
}

TEST_F(DelegationWindowTest, ALargerAllowanceAddsTheDifferenceInOrangeAndTheDayResetsToIt) {
    MakeBoard();
    Open();
    board_->CloseWindow();
    Board().remainingDelegationTimesToday = 1;
    // The recorded allowance is 3 from the first opening. Raising the table to 5 adds 5 - 3 = 2 to
    // the one delegation left, which gives 3 of 5.
    Table().criticalDeletegetCount.assign(12, 5);
    Open();
    EXPECT_EQ(Board().remainingDelegationTimesToday, 3);
    EXPECT_EQ(Board().lastAllDelegationCount, 5);
    EXPECT_EQ(board_->delegationTimesText->GetText(), "3/5");
    EXPECT_EQ(board_->delegationTimesText->GetColor(), DelegationWindow::kTimesAddedColor);
    // A smaller allowance is not recorded; the daily reset drops yesterday's.
    Table().criticalDeletegetCount.assign(12, 4);
    // The reset sets the count to today's allowance of 4 instead of adding to the 3 left over,
    // while the recorded allowance stays at 5.
    board_->SetRemainingDelegationTimes();
    EXPECT_EQ(Board().remainingDelegationTimesToday, 4);
    EXPECT_EQ(Board().lastAllDelegationCount, 5);
}

// A start leaves its traces in four places: the find manager, the board's counters, the player's
// save and the LoadName preference. The refusal tests look at the same places to see that nothing
// was changed.
TEST_F(DelegationWindowTest, StartingTheLastDelegationLoadsTheCityInFindMode) {
    MakeBoard();
    Open();
    Board().remainingDelegationTimesToday = 1;
    Position& first = positions_[0];
    const int grade = Board().citysGrade[0];
    first.item->ClickButton();
    EXPECT_TRUE(find_->_isFindMode);
    EXPECT_EQ(find_->GetNowGrade(), grade != 0);
    EXPECT_EQ(find_->GetNowUnityPrice(), grade ? kHardPrice : kEasyPrice);
    EXPECT_EQ(Board().remainingDelegationTimesToday, 0);
    EXPECT_EQ(Board().delegationItemIndex, 0);
    EXPECT_EQ(Board().headSpriteIndex, first.item->GetSpriteHeadIndex());
    EXPECT_EQ(Save().PlayerDataAsset.todayEnterLevelCount, 1);
    EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, 4);
    EXPECT_EQ(Save().HallDataAsset.hallRoomCurPage, HallRoomCurPage::EconomicArea);
    EXPECT_EQ(LoadName(), LevelNameDic::GetCityShortName4ID(0));
}

TEST_F(DelegationWindowTest, NoDelegationLeftIsRefusedAndShownRed) {
    MakeBoard();
    Open();
    board_->CloseWindow();
    Board().remainingDelegationTimesToday = 0;
    Open();
    EXPECT_EQ(board_->delegationTimesText->GetText(), "0/3");
    EXPECT_EQ(board_->delegationTimesText->GetColor(), DelegationWindow::kTimesOutColor);
    qvtest::LogCapture log;
    positions_[0].item->ClickButton();
    EXPECT_TRUE(log.Contains("剩余委托次数不足"));
    EXPECT_FALSE(find_->_isFindMode);
    EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, 5);
    EXPECT_EQ(LoadName(), "");
}

TEST_F(DelegationWindowTest, TheStartStopsWithoutATileContentOrStamina) {
    MakeBoard();
    Open();
    // Each case fails one condition and meets the other two, so a refusal can be put down to that
    // condition. The log field is the text expected in the log; an empty one is not checked.
    struct Case {
        const char* what;
        int tiles;
        bool downloaded;
        int stamina;
        const char* log;
    };
    const std::vector<Case> cases{
        {"no tile", 0, true, 5, "20018"},
        {"not downloaded", 1, false, 5, ""},
        {"no stamina", 1, true, 0, "20001"},
    };
    for (const Case& c : cases) {
        EconomyHall::links.cityTileCount = [&] { return c.tiles; };
        // The link gets two callbacks and calls one of them at once, so the checks after the click
        // need no frames stepped.
        EconomyHall::links.checkCityContent = [&](int, std::function<void()> notDownload,
                                                  std::function<void()> needDownload) {
            (c.downloaded ? notDownload : needDownload)();
        };
        Save().PlayerDataAsset.physicalStrengthCount = c.stamina;
        Board().remainingDelegationTimesToday = 2;
        qvtest::LogCapture log;
        positions_[0].item->ClickButton();
        EXPECT_FALSE(find_->_isFindMode) << c.what;
        EXPECT_EQ(Board().remainingDelegationTimesToday, 2) << c.what;
        EXPECT_EQ(Save().PlayerDataAsset.physicalStrengthCount, c.stamina) << c.what;
        EXPECT_EQ(Save().PlayerDataAsset.todayEnterLevelCount, 0) << c.what;
        EXPECT_EQ(LoadName(), "") << c.what;
        if (*c.log) EXPECT_TRUE(log.Contains(c.log)) << c.what;
    }
}

TEST_F(DelegationWindowTest, ReopeningDuringTheCooldownCountsDownTheRest) {
    MakeBoard();
    // No frames stepped here: the clock stays within the test's first second.
    board_->OpenWindow();
    const int64_t t0 = HallTimeService::Instance()->GetCurTimeStamp();
    board_->FalshAllItems();
    EXPECT_EQ(Board().clickFlashAllBtnStamp, t0);
    EXPECT_FALSE(FlashReady());
    board_->CloseWindow();
    // Time passes while the window is closed, so the rest must come from the saved stamp and not
    // from a running countdown.
    HallTimeService::Instance()->Advance(100);
    board_->OpenWindow();
    EXPECT_FALSE(FlashReady());
    EXPECT_TRUE(board_->IsInCD());
    EXPECT_EQ(board_->cdTimerText->GetText(), "00:03:20");
    // A refresh within the cooldown redraws but keeps its stamp.
    board_->Z_CheatFlash();
    StepFrames(kSlideFrames);
    EXPECT_EQ(Board().clickFlashAllBtnStamp, t0);
    EXPECT_FALSE(FlashReady());
    // 200 seconds at 60 frames each. Together with the slide's 40 frames this passes the end of
    // the cooldown.
    StepFrames(60 * 200);
    EXPECT_TRUE(FlashReady());
    EXPECT_EQ(board_->cdTimerText->GetText(), "立即刷新");
}

TEST_F(DelegationWindowTest, ReturningFromARunRedrawsOnlyThePlayedPosition) {
    SetUnlocked(4);
    MakeBoard();
    Open();
    board_->CloseWindow();
    const std::vector<int> cities = Board().cityIds;
    find_->SetNowUnitPrice(1);
    // Index 2 makes the third position the played one. The value lies in the save, so the next
    // opening finds it there.
    Board().delegationItemIndex = 2;
    board_->OpenWindow();
    EXPECT_FALSE(find_->_isFindMode);
    EXPECT_FALSE(FlashReady());  // until the redraw is back
    StepFrames(kSlideFrames);
    EXPECT_TRUE(FlashReady());
    ASSERT_EQ(Board().cityIds.size(), 4u);
    // Position 2 is left out because its draw is random; for it the item must agree with the save
    // instead.
    for (int p : {0, 1, 3}) EXPECT_EQ(Board().cityIds[p], cities[p]) << p;
    EXPECT_EQ(positions_[2].item->GetGotoCityID(), Board().cityIds[2]);
    EXPECT_EQ(positions_[2].item->GetGrade(), Board().citysGrade[2]);
    EXPECT_FLOAT_EQ(positions_[2].item->GetNode()->LocalPosition().x, 0);
}

TEST_F(DelegationWindowTest, TheFirstOpeningStartsTheGuideOnce) {
    std::vector<int> navs;
    std::function<void()> end;
    EconomyHall::links.guidePresent = [] { return true; };
    // Keeps the guide's end callback instead of running a guide. The test calls it later, which
    // plays the visit to its end and sets the saved flag.
    EconomyHall::links.startGuide = [&](int nav, std::function<void()> e) {
        navs.push_back(nav);
        end = std::move(e);
    };
    MakeBoard();
    Open();
    ASSERT_EQ(navs, std::vector<int>{28});
    end();
    EXPECT_TRUE(Save().NewGuideDataAsset.isIntroduceDelegation);
    board_->CloseWindow();
    Open();
    EXPECT_EQ(navs.size(), 1u);
}

}  // namespace
