// Taiwan's four panels played by taps on the shipped scene: the odd-one-out
// (slot 0, no giver), the dials (1), the one-stroke path (3, no giver) and
// the digit lock (5).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TW/AT_Task0_HHMPG_TW.h"
#include "cities/TW/AT_Task1_SJGL_TW.h"
#include "cities/TW/AT_Task3_DJCB_TW.h"
#include "cities/TW/AT_Task5_EZJZW_TW.h"
#include "cities/TW/Game0_ZBT_Control_TW.h"
#include "cities/TW/Game0_ZBT_Item_TW.h"
#include "cities/TW/Game1_SJGL_Control_TW.h"
#include "cities/TW/Game2_DJCB_Control_TW.h"
#include "cities/TW/Game2_DJCB_Item_TW.h"
#include "cities/TW/Game3_EZJZW_Control_TW.h"
#include "engine/ui/Text.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/TW/TWSceneFixture.h"

namespace {

using twscene::kDialPanel;
using twscene::kLockPanel;
using twscene::kOddPanel;
using twscene::kPathPanel;

// ---- the odd-one-out (slot 0) -------------------------------------------------------------

TEST(TWOddOneOut, TheClockShowsWholeSecondsWithoutALeadingZero) {
    // The fraction is cut off, not rounded: 29.9 reads 0:29 and 9.5 reads 0:9. In the last second
    // 0.1 gives 0:0, while zero or less gives 0:00, so the two texts tell a running clock from an
    // expired one.
    struct Case {
        float left;
        const char* shown;
    };
    for (const Case& c : {Case{30, "0:30"}, Case{29.9f, "0:29"}, Case{9.5f, "0:9"},
                          Case{0.1f, "0:0"}, Case{0, "0:00"}, Case{-0.2f, "0:00"}})
        EXPECT_EQ(Game0_ZBT_Control_TW::ClockText(c.left), c.shown) << c.left;
}

class TWOddOneOutTest : public twscene::TWSceneTest {
protected:
    // The finished slots must be set before the load. Whether the panel opened is not asserted
    // here, because a visit whose souvenir was already taken expects it to stay shut.
    void Open(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadShipped();
        task_ = Get<AT_Task0_HHMPG_TW>("task_0");
        panel_ = PanelOf<Game0_ZBT_Control_TW>("Game0_ZBT_Control_TW");
        ASSERT_TRUE(task_ && panel_);
        Tap("gelou_0");
        StepSeconds(0.4);
    }
    void CountIn() {
        ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 8));
    }
    static std::string Card(int k) { return kOddPanel + "cards/card_" + std::to_string(k); }
    // Waits for the turn's choice to open and reads rightNum after that, because a new turn may
    // put the right card elsewhere.
    void TapRight() {
        ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 2));
        ASSERT_TRUE(PressAt(Card(panel_->rightNum)));
    }
    // The next card round: 2 gives 3 and 3 wraps to 0, so the result differs from rightNum for
    // each of the four cards.
    int Wrong() const { return (panel_->rightNum + 1) % 4; }

    AT_Task0_HHMPG_TW* task_ = nullptr;
    Game0_ZBT_Control_TW* panel_ = nullptr;
};

TEST_F(TWOddOneOutTest, EveryTurnHasOneCardOfAnotherCategory) {
    Open();
    ASSERT_EQ(panel_->type.size(), 3u);
    for (int turn = 0; turn < 40; ++turn) {
        // InitResult deals a turn without playing it, and 40 repeats cover many different deals.
        // typeMissNum is the category shared by three cards and typeNextNum that of the single
        // card at rightNum, whatever the names suggest.
        panel_->InitResult();
        ASSERT_NE(panel_->typeMissNum, panel_->typeNextNum) << turn;
        const auto& common = panel_->type[static_cast<size_t>(panel_->typeMissNum)].sps;
        const auto& odd = panel_->type[static_cast<size_t>(panel_->typeNextNum)].sps;
        for (int k = 0; k < 4; ++k) {
            const auto& in = k == panel_->rightNum ? odd : common;
            EXPECT_NE(std::find(in.begin(), in.end(), panel_->sprite[static_cast<size_t>(k)]),
                      in.end())
                << turn << " card " << k;
        }
    }
}

TEST_F(TWOddOneOutTest, FiveRightCardsWinAndTheSouvenirShowsBelowThePavilion) {
    Open();
    EXPECT_FALSE(panel_->isCanChoose) << "the count-in first";
    CountIn();
    EXPECT_TRUE(ShownAt(kOddPanel + "btn_Skip"));
    for (int turn = 0; turn < 5; ++turn) TapRight();
    // Read straight after the fifth press with no step between, so a clock that ran on for even
    // one frame would be caught.
    EXPECT_FALSE(panel_->isStartReduceTime) << "the clock stops at the fifth";
    ASSERT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(BoxOn("gelou_0")) << "the pavilion no longer opens the panel";
    // The end comes in stages: the task is over, the panel is gone 0.5 s later, and the souvenir
    // rests at its final height after another 0.7 s. A tap before that could miss it.
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kOddPanel));
    StepSeconds(0.7);
    EXPECT_TRUE(ShownAt("souvenir_0"));
    EXPECT_NEAR(At("souvenir_0")->Position().y, At("endPos_0")->Position().y, 0.01);
    ASSERT_TRUE(TapOn("souvenir_0"));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(0));
}

TEST_F(TWOddOneOutTest, AWrongCardOrTheClockLosesAndTheRetryStartsAfresh) {
    Open();
    CountIn();
    // Two right cards first, so that turn is above 0 and its reset by the retry can be seen.
    TapRight();
    TapRight();
    ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 2));
    ASSERT_TRUE(PressAt(Card(Wrong())));
    EXPECT_FALSE(panel_->isStartReduceTime);
    CloseFailureSaying(Game0_ZBT_Control_TW::kWrongText, Game0_ZBT_Control_TW::kWrongAgainText, 1);
    AnswerAgain(true);
    EXPECT_EQ(panel_->turn, 0);
    EXPECT_FLOAT_EQ(panel_->nowTime, panel_->limitTime);
    CountIn();
    // The clock runs out.
    StepSeconds(30.2);
    EXPECT_EQ(panel_->txt_Time->GetText(), "0:00");
    CloseFailureSaying(Game0_ZBT_Control_TW::kTimeText, Game0_ZBT_Control_TW::kTimeAgainText, 1);
    AnswerAgain(false);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kOddPanel));
    EXPECT_FALSE(BoxOn("gelou_0")) << "giving up switches the opener off";
}

// The three skips share one game, so the free-ad card, which wins it, comes last. The handler is
// called directly and the clock is read before the next step, which catches the state at the
// moment the ad takes over.
TEST_F(TWOddOneOutTest, TheSkipStopsTheClockOnlyWhileItsAdPlays) {
    Open();
    CountIn();
    // No ad ready: the clock runs on.
    NextAd(engine::AdResult::NotReady);
    StepFrames(2);
    panel_->Z_BtnCLick_Skip();
    EXPECT_TRUE(panel_->isStartReduceTime);
    ad_->LoadReward();
    StepFrames(2);
    // An ad not watched to the end: stopped while it plays, then on again.
    NextAd(engine::AdResult::Skipped);
    panel_->Z_BtnCLick_Skip();
    EXPECT_FALSE(panel_->isStartReduceTime);
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->isStartReduceTime);
    EXPECT_TRUE(panel_->isCanChoose);
    // A free-ad card skips at once: the game is won and nothing answers any more.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    panel_->Z_BtnCLick_Skip();
    EXPECT_FALSE(panel_->isCanChoose);
    EXPECT_FALSE(BoxOn("gelou_0"));
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
}

TEST_F(TWOddOneOutTest, APavilionWhoseSouvenirWasTakenOpensNothing) {
    Open({0});
    EXPECT_FALSE(ShownAt(kOddPanel));
}

// ---- the dials (slot 1) -------------------------------------------------------------------

TEST(TWDials, TheFirstStatesNeverShowTheSolutionUnlessItsSouvenirWasTaken) {
    // drawn is what the number source hands out, and solved says whether the souvenir was taken.
    // With 3 as the solution, five 3s would open the panel solved, so the last becomes 2; 0 1 2 0
    // 1 passes unchanged; a taken souvenir shows five 3s whatever was drawn.
    struct Case {
        std::vector<int> drawn;
        bool solved;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        {{3, 3, 3, 3, 3}, false, {3, 3, 3, 3, 2}},
        {{0, 1, 2, 0, 1}, false, {0, 1, 2, 0, 1}},
        {{0, 1, 2, 0, 1}, true, {3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        EXPECT_EQ(
            Game1_SJGL_Control_TW::DrawStates(4, 3, c.solved, [&](int) { return c.drawn[next++]; }),
            c.want);
    }
    // A solution of 0 moves the fifth dial to 1.
    EXPECT_EQ(Game1_SJGL_Control_TW::DrawStates(4, 0, false, [](int) { return 0; }).back(), 1);
}

class TWDialsTest : public twscene::TWSceneTest {
protected:
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_Task1_SJGL_TW>("task_1");
        panel_ = PanelOf<Game1_SJGL_Control_TW>("Game1_SJGL_Control_TW");
        ASSERT_TRUE(task_ && panel_);
    }
    void OpenPanel() {
        Tap("sjgl_1");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kDialPanel));
    }
    static std::string Dial(int k) { return kDialPanel + "dials/dial_" + std::to_string(k); }
    // Every dial stepped to state 3.
    void Solve() {
        // A dial at 0 takes three presses, one at 2 a single press, and one already at 3 none.
        // With the souvenir not yet taken, at least one dial starts off 3, so a press completes
        // the task; the IsTaskOver check then ends the loop before a refused press could fail the
        // assertion.
        for (int k = 0; k < 5; ++k)
            while (panel_->result[static_cast<size_t>(k)] != 3 && !task_->IsTaskOver())
                ASSERT_TRUE(PressAt(Dial(k))) << k;
    }

    AT_Task1_SJGL_TW* task_ = nullptr;
    Game1_SJGL_Control_TW* panel_ = nullptr;
};

TEST_F(TWDialsTest, TheDialsAnswerFromTheGrantAndTheSolutionCompletesAtOnce) {
    OpenPanel();
    ASSERT_EQ(panel_->result.size(), 5u);
    const std::vector<int> first = panel_->result;
    EXPECT_FALSE(PressAt(Dial(0))) << "before the grant the dials are dead";
    EXPECT_EQ(panel_->result, first);
    Ask(kDialPanel + "giver_1", 0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    Solve();
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(Success()->IsOpen()) << "no pop-up";
    EXPECT_TRUE(panel_->isGameOver);
    // Locked until the souvenir is taken.
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kDialPanel));
    ASSERT_TRUE(TakeReward(kDialPanel + "giver_1", *task_));
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kDialPanel));
}

TEST_F(TWDialsTest, ADialStepsAndWrapsAtItsOwnPictures) {
    OpenPanel();
    Ask(kDialPanel + "giver_1", 0.5);
    panel_->result = {0, 0, 0, 0, 0};
    panel_->type[2].sps.resize(2);  // a dial with fewer pictures than the first
    struct Case {
        int dial, taps, state;
    };
    // The rows run in order on the same dials. Dial 0 goes from 0 to 3 in three taps and wraps to
    // 0 with the fourth; dial 2, cut to two pictures, is back at 0 after two taps and at 1 after
    // the third. Dials 1, 3 and 4 stay at 0, so the solution is not reached and the panel stays
    // live.
    for (const Case& c : {Case{0, 3, 3}, Case{0, 1, 0}, Case{2, 2, 0}, Case{2, 1, 1}}) {
        PressTimes(Dial(c.dial), c.taps);
        EXPECT_EQ(panel_->result[static_cast<size_t>(c.dial)], c.state) << c.dial;
    }
}

TEST_F(TWDialsTest, ARefusedGiverTapArmsNothingAndATimeOutStopsTheDials) {
    Tasks()->oncGameMaxTriggerCount = 0;  // the visit's givers used up
    OpenPanel();
    Ask(kDialPanel + "giver_1", 0.5);
    EXPECT_FALSE(task_->isTaskTrigger);
    // isGameOver is true although nothing was played: it doubles as the lock that keeps the dials
    // dead until a grant.
    EXPECT_TRUE(panel_->isGameOver);
    EXPECT_FALSE(PressAt(Dial(1)));
    // Raising the limit within the same visit shows that the refusal left nothing behind: the same
    // giver can still grant.
    Tasks()->oncGameMaxTriggerCount = 4;
    StepSeconds(3);
    Ask(kDialPanel + "giver_1", 0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_TRUE(PressAt(Dial(1)));
    task_->TaskTimeOut();
    EXPECT_TRUE(panel_->isGameOver);
    const std::vector<int> at = panel_->result;
    PressAt(Dial(1));
    EXPECT_EQ(panel_->result, at);
}

// ---- the one-stroke path (slot 3) ---------------------------------------------------------

class TWPathTest : public twscene::TWSceneTest {
protected:
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_Task3_DJCB_TW>("task_3");
        panel_ = PanelOf<Game2_DJCB_Control_TW>("Game2_DJCB_Control_TW");
        ASSERT_TRUE(task_ && panel_);
        Tap("djcb_3");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPathPanel));
    }
    static std::string Node(int k) { return kPathPanel + "nodes/node_" + std::to_string(k); }
    // Refused taps are part of the walks, so the press results are dropped and the visited nodes
    // are checked instead.
    void Walk(const std::vector<int>& nodes) {
        for (int k : nodes) PressAt(Node(k));
    }
    // Lists nodes by number, not in the order walked, so the walk 4, 0 reads 0, 4. A node counts
    // as visited once it no longer takes clicks.
    std::vector<int> Visited() const {
        std::vector<int> out;
        for (int k = 0; k < static_cast<int>(panel_->item.size()); ++k)
            if (!panel_->item[static_cast<size_t>(k)]->GetIsCanClick()) out.push_back(k);
        return out;
    }

    AT_Task3_DJCB_TW* task_ = nullptr;
    Game2_DJCB_Control_TW* panel_ = nullptr;
};

TEST_F(TWPathTest, MovesFollowOneWayLinksToUnvisitedNodesOnly) {
    struct Case {
        const char* what;
        std::vector<int> taps, visited;
    };
    const std::vector<Case> cases = {
        {"any first node", {5}, {5}},
        {"a linked node", {4, 0}, {0, 4}},
        {"back along a one-way link", {1, 5, 1}, {1, 5}},
        {"not linked", {0, 3}, {0}},
        {"a visited node", {4, 0, 4}, {0, 4}},
    };
    for (const Case& c : cases) {
        // The rows share one panel, so each starts with a cleared board and the time it needs to
        // fade.
        panel_->GameAgain();
        StepSeconds(0.3);
        Walk(c.taps);
        EXPECT_EQ(Visited(), c.visited) << c.what;
    }
    // A refused tap must not count as a loss: none of the five walks ends on a node without a move
    // left.
    EXPECT_FALSE(Failure()->IsOpen());
}

// Both walks end at 7, so what decides is the rest. The first leaves 4, 5 and 6 unvisited and
// loses; the second has all eight nodes behind it and wins. A winning path therefore has to keep 7
// for last.
TEST_F(TWPathTest, ADeadEndWithNodesLeftLosesAndThePathThroughAllWins) {
    Walk({0, 1, 2, 3, 7});  // 7 leads nowhere
    CloseFailureSaying(Game2_DJCB_Control_TW::kFailText, Game2_DJCB_Control_TW::kAgainText, 1);
    AnswerAgain(true);
    StepSeconds(0.3);  // the board fades clear
    EXPECT_EQ(Visited(), std::vector<int>{});
    EXPECT_TRUE(ShownAt(kPathPanel + "btn_Skip"));
    Walk({4, 0, 1, 5, 6, 2, 3, 7});
    ASSERT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(BoxOn("djcb_3"));
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    StepSeconds(1.2);
    ASSERT_TRUE(TapOn("souvenir_3"));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(3));
}

// ---- the digit lock (slot 5) --------------------------------------------------------------

class TWLockTest : public twscene::TWSceneTest {
protected:
    void SetUp() override {
        TWSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_Task5_EZJZW_TW>("task_5");
        panel_ = PanelOf<Game3_EZJZW_Control_TW>("Game3_EZJZW_Control_TW");
        ASSERT_TRUE(task_ && panel_);
    }
    // The giver has to be tapped before the lock, which opens nothing until the task is given.
    void Grant() {
        Ask(5, 2.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        Tap("ezjzw_5");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kLockPanel));
    }
    static std::string Wheel(int k) { return kLockPanel + "wheels/wheel_" + std::to_string(k); }
    // Taps are added to where the wheels stand, so the arguments equal the digits shown only when
    // the wheels start at 0.
    void Dial(int a, int b, int c) {
        PressTimes(Wheel(0), a);
        PressTimes(Wheel(1), b);
        PressTimes(Wheel(2), c);
    }

    AT_Task5_EZJZW_TW* task_ = nullptr;
    Game3_EZJZW_Control_TW* panel_ = nullptr;
};

TEST_F(TWLockTest, TheLockOpensOnlyOnceGivenAndARefusedTapBindsNothing) {
    // With no grants left for the visit, the lock is tried twice: before the giver is tapped and
    // after its refusal.
    Tasks()->oncGameMaxTriggerCount = 0;
    Tap("ezjzw_5");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kLockPanel)) << "before the giver";
    Ask(5, 0.5);
    EXPECT_FALSE(task_->isTaskTrigger);
    Tap("ezjzw_5");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kLockPanel)) << "a refused giver tap arms nothing";
}

TEST_F(TWLockTest, TheCodeWinsAndAWrongOneLosesWithARetry) {
    Grant();
    Dial(10, 0, 0);  // ten taps bring a wheel back to 0
    EXPECT_EQ(panel_->result[0], 0);
    ASSERT_TRUE(PressAt(kLockPanel + "btn_Confirm"));
    CloseFailureSaying(Game3_EZJZW_Control_TW::kFailText, Game3_EZJZW_Control_TW::kAgainText, 1);
    AnswerAgain(true);
    // 4, 0 and 7 taps set the code directly because the wheels stand at 0: ten taps brought the
    // first one round and the other two were not moved.
    Dial(4, 0, 7);
    ASSERT_TRUE(PressAt(kLockPanel + "btn_Confirm"));
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(BoxOn("ezjzw_5"));
    TakeReward(5);
    EXPECT_TRUE(Taken(5));
}

TEST_F(TWLockTest, GivingUpFailsTheTaskAndATimeOutClosesThePanel) {
    Grant();
    ASSERT_TRUE(PressAt(kLockPanel + "btn_Confirm"));  // 0 0 0
    CloseFailure(1, 2);
    AnswerAgain(false);
    // Giving up reports the failure and also takes the tap box away, so no further tap on the lock
    // can reopen the panel.
    EXPECT_TRUE(FailReported(5));
    EXPECT_FALSE(BoxOn("ezjzw_5"));
}

TEST_F(TWLockTest, ATimeOutMidGameClosesThePanelAndALaterWinCompletesNothing) {
    Grant();
    // The right code is set but not confirmed, so the later Z_BtnClick_Sure would win if the
    // timed-out game still answered.
    Dial(4, 0, 7);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kLockPanel));
    // Called directly, because the closed panel shows no button to press.
    panel_->Z_BtnClick_Sure();
    StepSeconds(4);
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_TRUE(FailReported(5));
}

}  // namespace
