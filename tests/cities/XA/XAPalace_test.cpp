// The palace's panels in the shipped scene: the knight board (targets,
// moves, the soldiers' steps, the loss and a win), the lock, the colour
// grid, the pillar path, and the level manager's 2 s gate.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cities/XA/AT_Task0_FQBMY_XA.h"
#include "cities/XA/AT_Task1_CB_XA.h"
#include "cities/XA/AT_Task2_SDSD_XA.h"
#include "cities/XA/AT_Task3_DBJ_XA.h"
#include "cities/XA/Game0_FQBMY_Chess_XA.h"
#include "cities/XA/Game0_FQBMY_XA.h"
#include "cities/XA/Game1_CB_XA.h"
#include "cities/XA/Game2_SDSD_XA.h"
#include "cities/XA/Game3_DBJ_XA.h"
#include "cities/XA/Game3_DBJ_ZhuZi_XA.h"
#include "cities/XA/LevelMananger_XA.h"
#include "engine/ui/Text.h"
#include "tests/cities/XA/XASceneFixture.h"

namespace {

using xascene::XASceneTest;

// ---- the knight board ---------------------------------------------------------------

const std::string kBoard = "Game0_FQBMY_XA";

// The board is five columns wide, with rows counted from 0. Soldiers 1 to 5 start in row 6,
// soldier n in column n - 1, and step towards row 0. Knights 6 and 7 start on (0, 1) and (3, 1).
class XAKnightBoard : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task0_FQBMY_XA>(0);
        panel_ = PanelOf<Game0_FQBMY_XA>(kBoard);
        ASSERT_TRUE(task_ && panel_);
        Tap("XA_Board");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kBoard));
    }
    // True means that the press landed on the cell, not that the board accepted it as a move.
    // Tests rely on this when they tap a cell the board is meant to ignore.
    bool Cell(int x, int y) {
        return PressIn(kBoard, "board/cells/cell_" + std::to_string(x) + "_" + std::to_string(y));
    }
    // A knight on (x, y) to (tx, ty), and the soldiers' step after it.
    void Move(int x, int y, int tx, int ty) {
        ASSERT_TRUE(Cell(x, y));
        ASSERT_TRUE(Cell(tx, ty));
        // The soldiers hop after a move, and taps are ignored meanwhile. Without this wait the
        // next tap of a sequence would be lost and the rest would run from the wrong position.
        StepSeconds(0.8);
    }
    std::vector<std::pair<int, int>> Targets() {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : panel_->canJumpPos) out.emplace_back(p.x, p.y);
        return out;
    }

    AT_Task0_FQBMY_XA* task_ = nullptr;
    Game0_FQBMY_XA* panel_ = nullptr;
};

// From (0, 1) only (2, 2), (1, 3) and (2, 0) lie on the board, as the other jumps fall off the
// left or the lower edge. From (3, 1) the jumps to column 5 drop out in the same way. The lists
// are compared in order, so a change in how the board collects its targets shows up here.
TEST_F(XAKnightBoard, AKnightsTargetsAreItsJumpsInOrderNeverTheOtherKnightsCell) {
    using T = std::vector<std::pair<int, int>>;
    ASSERT_TRUE(Cell(0, 1));
    EXPECT_EQ(Targets(), (T{{2, 2}, {1, 3}, {2, 0}}));
    EXPECT_EQ(panel_->lastChessID, 6);
    ASSERT_TRUE(Cell(3, 1));  // the other knight moves the selection
    EXPECT_EQ(Targets(), (T{{1, 0}, {1, 2}, {2, 3}, {4, 3}}));
    ASSERT_TRUE(Cell(4, 6));  // not a target: nothing changes
    EXPECT_EQ(panel_->lastChessID, 7);
    ASSERT_TRUE(Cell(3, 1));  // the selected knight again: deselected
    EXPECT_EQ(panel_->lastChessID, 0);
    EXPECT_TRUE(panel_->canJumpPos.empty());
    // A knight next to the other is never its target.
    Move(0, 1, 2, 2);
    ASSERT_TRUE(Cell(3, 1));
    for (const auto& t : Targets()) EXPECT_NE(t, (std::pair<int, int>{2, 2}));
}

// Each capture relies on the row the soldiers have reached. Two moves bring them to row 4, where
// soldier 3 stands on (2, 4). The next captures meet soldier 5 on (4, 3), soldier 2 on (1, 2) and
// soldier 4 on (3, 1), one row lower each time. Soldier 1 is left on (0, 0) for the seventh move,
// the last one the board allows, so inserting a move breaks the sequence.
TEST_F(XAKnightBoard, TheSoldiersStepAfterEachMoveAndTakingAllFiveWinsAtOnce) {
    Move(0, 1, 2, 2);
    EXPECT_EQ(panel_->infantryLine, 5);
    EXPECT_EQ(panel_->Cell(0, 5), 1);
    ASSERT_TRUE(Cell(2, 2));
    ASSERT_TRUE(Cell(0, 3));
    // This tap would select the knight that has just arrived if the board took taps now.
    // lastChessID staying 0 shows that it was ignored.
    ASSERT_TRUE(Cell(0, 3));
    EXPECT_EQ(panel_->lastChessID, 0) << "taps wait for the soldiers' hop";
    StepSeconds(0.8);
    Move(0, 3, 2, 4);  // takes soldier 3
    Move(2, 4, 4, 3);  // soldier 5
    Move(3, 1, 1, 2);  // soldier 2
    Move(4, 3, 3, 1);  // soldier 4
    EXPECT_EQ(panel_->infantryLine, 0);
    ASSERT_TRUE(Cell(1, 2));
    ASSERT_TRUE(Cell(0, 0));  // the last soldier: no step follows
    EXPECT_TRUE(panel_->IsEnemyDeadAll());
    // Taking the last soldier ends the game before another step, so the line stays at 0 and does
    // not go to -1.
    EXPECT_EQ(panel_->infantryLine, 0);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd || !PanelShown(kBoard); }, 5));
    StepSeconds(1.5);
    EXPECT_TRUE(ShownAt(Souvenir(0))) << "at the board's finish point";
    EXPECT_TRUE(TakeSouvenir(*task_));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(0));
}

// The loss comes from the number of moves, not from the soldiers' arrival. After six moves the
// line is at 0 and the failure pop-up is still closed; only the seventh move opens it.
TEST_F(XAKnightBoard, TheSeventhMoveWithoutAWinLosesAndTheRetryResetsThePieces) {
    // The knights jump to and fro: six steps bring the soldiers to row 0.
    for (int i = 0; i < 3; ++i) {
        Move(0, 1, 2, 2);
        Move(2, 2, 0, 1);
    }
    EXPECT_EQ(panel_->infantryLine, 0);
    EXPECT_FALSE(Failure()->IsOpen());
    Move(0, 1, 2, 2);
    CloseFailureSaying(Game0_FQBMY_XA::kReasonText, Game0_FQBMY_XA::kQuestionText);
    AnswerAgain(true, 0.5);
    EXPECT_EQ(panel_->infantryLine, 6);
    EXPECT_EQ(panel_->Cell(0, 1), 6);
    EXPECT_EQ(panel_->Cell(3, 1), 7);
    // A cell holds the id of its piece, and soldier ids start at 1, so column i must hold i + 1
    // again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel_->Cell(i, 6), i + 1) << i;
    EXPECT_TRUE(panel_->isCanCheese);
}

// Soldier 4 walks down column 3, where knight 7 has never moved from (3, 1), so the fifth step,
// onto row 1, takes it. One knight is enough to play on. Knight 6 then jumps to (1, 0), and the
// sixth step brings soldier 2 down column 1 onto it. This is only the sixth move, so the move
// limit cannot be what loses the game.
TEST_F(XAKnightBoard, ASoldierSteppingOntoTheLastKnightLoses) {
    // Knight 6 jumps to and fro; the fifth step brings soldier 4 onto knight 7.
    for (int i = 0; i < 2; ++i) {
        Move(0, 1, 2, 2);
        Move(2, 2, 0, 1);
    }
    Move(0, 1, 2, 2);
    EXPECT_EQ(panel_->infantryLine, 1);
    // chesses is indexed by id - 1: entry 6 is knight 7 and entry 5 is knight 6.
    EXPECT_TRUE(panel_->chesses[6]->isDead) << "knight 7 taken";
    EXPECT_FALSE(Failure()->IsOpen());
    Move(2, 2, 1, 0);  // soldier 2 steps onto it
    EXPECT_TRUE(panel_->chesses[5]->isDead);
    EXPECT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
}

// ---- the lock -------------------------------------------------------------------------

const std::string kLock = "Game1_CB_XA";

class XALock : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task1_CB_XA>(1);
        panel_ = PanelOf<Game1_CB_XA>(kLock);
        ASSERT_TRUE(task_ && panel_);
        ASSERT_TRUE(ShownAt("XA_Lock"));
    }
    // It does not check that the panel appears, because the first test also uses it before the
    // request, when the lock has to stay shut.
    void Open() {
        Tap("XA_Lock");
        StepSeconds(0.5);
    }
    bool Wheel(int i) { return PressIn(kLock, "wheels/wheel_" + std::to_string(i)); }

    AT_Task1_CB_XA* task_ = nullptr;
    Game1_CB_XA* panel_ = nullptr;
};

// Each wheel has nine symbols and starts at index 0. The combination needs 1, 6, 3, 2, 4 and 8
// taps for wheels 0 to 5, which makes 24. The wheels are set from the last to the first, so the
// single tap on wheel 0 completes it, and the check before each tap proves that nothing opens
// early.
TEST_F(XALock, TheLockOpensOnlyAfterTheRequestAnd24TapsOpenIt) {
    Open();
    EXPECT_FALSE(PanelShown(kLock)) << "nothing before the request";
    Ask(1, 0.5);
    Open();
    ASSERT_TRUE(PanelShown(kLock));
    // Nine taps bring a wheel back to its first symbol.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Wheel(5));
    EXPECT_EQ(panel_->startIndex[5], 0);
    const int counts[] = {1, 6, 3, 2, 4, 8};
    int taps = 0;
    for (int w = 5; w >= 0; --w)
        for (int n = 0; n < counts[w]; ++n, ++taps) {
            EXPECT_FALSE(Success()->IsOpen());
            ASSERT_TRUE(Wheel(w));
        }
    EXPECT_EQ(taps, 24);
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(Wheel(0));  // no second combination after the win
    // The tap after the win lands but does not turn the wheel: index 0 stays at the 1 its single
    // tap gave it, where another turn would have made it 2.
    EXPECT_EQ(panel_->startIndex[0], 1);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kLock));
    EXPECT_FALSE(ShownAt("XA_Lock"));
}

TEST_F(XALock, AWatchedSkipShowsTheCombinationWithTheSuccess) {
    Ask(1, 0.5);
    Open();
    // The ad's result has to be set before the press, as the press is what plays the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kLock, "btn_Skip"));
    StepSeconds(0.4);
    EXPECT_EQ(panel_->startIndex, panel_->rightIndex);
    EXPECT_TRUE(Success()->IsOpen());
}

// The failure reaches the panel from the task's side while the player still has the lock open, so
// the panel has to close without a tap of its own.
TEST_F(XALock, AFailedTaskClosesTheOpenLockAndHidesItsSkip) {
    Ask(1, 0.5);
    Open();
    ASSERT_TRUE(ShownAt(PanelPath(kLock) + "/main/btn_Skip"));
    task_->TaskManualFail();
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kLock));
    EXPECT_FALSE(ShownAt(PanelPath(kLock) + "/main/btn_Skip"));
}

// ---- the colour grid and the 2 s gate --------------------------------------------------

const std::string kGrid = "Game2_SDSD_XA";

class XAGrid : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task2_SDSD_XA>(2);
        panel_ = PanelOf<Game2_SDSD_XA>(kGrid);
        ASSERT_TRUE(task_ && panel_);
        Ask(2, 0.5);
        ASSERT_TRUE(StepUntil([&] { return PanelShown(kGrid); }, 2)) << "opens by itself";
    }
    bool Cell(int i) { return PressIn(kGrid, "grid/cell_" + std::to_string(i)); }
    // A grid of colour 0 but for the cells `target`, of colour 1, the target.
    void Deal(const std::vector<int>& target) {
        std::fill(panel_->gridColor.begin(), panel_->gridColor.end(), 0);
        for (int i : target) panel_->gridColor[static_cast<size_t>(i)] = 1;
        panel_->targetNum = 1;
        panel_->targetCount = static_cast<int>(target.size());
    }

    AT_Task2_SDSD_XA* task_ = nullptr;
    Game2_SDSD_XA* panel_ = nullptr;
};

TEST_F(XAGrid, TapsCountOnlyAfterTheShowAndEveryTargetTapWins) {
    // Read before Deal overwrites the fields, so that the game's own random deal is checked too:
    // it has at least one target cell, and targetCount matches the cells of that colour.
    const int want = panel_->targetCount;
    EXPECT_GE(want, 1);
    EXPECT_EQ(std::count(panel_->gridColor.begin(), panel_->gridColor.end(), panel_->targetNum),
              want);
    Deal({7});
    ASSERT_TRUE(Cell(3));
    EXPECT_FALSE(Failure()->IsOpen()) << "a tap during the show does nothing";
    ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 20));
    EXPECT_TRUE(ShownAt(PanelPath(kGrid) + "/main/btn_Skip"));
    ASSERT_TRUE(Cell(7));
    EXPECT_TRUE(Success()->IsOpen()) << "a single target cell: one tap wins";
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
}

// The game counts taps of the target colour, not different cells. Cell 9 tapped twice makes two of
// the three needed, and the tap on cell 0, of colour 0, loses instead of completing the count.
TEST_F(XAGrid, TheSameTargetCellTappedAsOftenAsThereAreTargetsWinsAndAWrongColourLoses) {
    Deal({4, 9, 20});
    ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 20));
    ASSERT_TRUE(Cell(9));
    ASSERT_TRUE(Cell(9));
    EXPECT_FALSE(Success()->IsOpen());
    ASSERT_TRUE(Cell(0));
    CloseFailureSaying(Game2_SDSD_XA::kReasonText, Game2_SDSD_XA::kQuestionText);
    AnswerAgain(true, 0.5);
    EXPECT_FALSE(panel_->isCanChoose) << "a new deal and show";
    ASSERT_TRUE(StepUntil([&] { return panel_->isCanChoose; }, 20));
    // The retry deals at random, so the cells are looked up. The break makes each round tap the
    // first matching cell again, which wins with one cell tapped targetCount times.
    for (int n = 0; n < panel_->targetCount; ++n)
        for (int i = 0; i < Game2_SDSD_XA::kCells; ++i)
            if (panel_->gridColor[static_cast<size_t>(i)] == panel_->targetNum) {
                ASSERT_TRUE(Cell(i));
                break;
            }
    EXPECT_TRUE(Success()->IsOpen());
}

class XAGate : public XASceneTest {};

// The grid's request clears isCanOpenOtherTC until the grid has opened by itself. Without that
// gate the board could open in between and the two panels would meet. A tap made meanwhile is
// dropped, and the board needs a new one.
TEST_F(XAGate, OtherPanelsWaitTheTwoSecondsAfterTheGridsRequest) {
    Visit();
    auto* level = Get<LevelMananger_XA>("LevelMgr");
    ASSERT_TRUE(level);
    Ask(2, 0.1);
    EXPECT_FALSE(level->isCanOpenOtherTC);
    Tap("XA_Board");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kBoard)) << "lost, not queued";
    ASSERT_TRUE(StepUntil([&] { return PanelShown(kGrid); }, 2));
    EXPECT_TRUE(level->isCanOpenOtherTC);
    level->isCanOpenOtherTC = false;
    level->Click_OpenGamePanel(2);  // the grid's own opening always passes
    EXPECT_TRUE(PanelShown(kGrid));
    // The flag was cleared by hand above, with no request running that would set it again, so the
    // test has to restore it before the board can open.
    level->isCanOpenOtherTC = true;
    Tap("XA_Board");
    StepSeconds(0.5);
    EXPECT_TRUE(PanelShown(kBoard));
}

// ---- the pillar path -------------------------------------------------------------------

const std::string kPillars = "Game3_DBJ_XA";

// The hall is tapped before the giver is asked, since giver_3 stands inside the panel. Asking it
// triggers the task and starts the show of the path, so a test begins about 0.1 s into that show.
class XAPillars : public XASceneTest {
protected:
    void SetUp() override {
        XASceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Task3_DBJ_XA>(3);
        panel_ = PanelOf<Game3_DBJ_XA>(kPillars);
        ASSERT_TRUE(task_ && panel_);
        Tap("XA_Hall");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kPillars));
        Ask(PanelPath(kPillars) + "/main/giver_3", 0.1);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    bool Pillar(int i) { return PressIn(kPillars, "pillars/pillar_" + std::to_string(i)); }

    AT_Task3_DBJ_XA* task_ = nullptr;
    Game3_DBJ_XA* panel_ = nullptr;
};

// The path is 1, 0, 3, 1, 5, 2, 4, 0, 5, so pillars repeat and the step number decides which one
// is right. The waits sit on both sides of the 14 s: about 13.9 s after the request taps are still
// refused, and 0.3 s later they count.
TEST_F(XAPillars, TapsCountFromFourteenSecondsAndTheNinePathStepsWin) {
    ASSERT_TRUE(Pillar(1));
    EXPECT_EQ(panel_->nowIndex, 0) << "the path still blinks";
    EXPECT_FLOAT_EQ(Game3_DBJ_XA::ShowSeconds(), 14);
    StepSeconds(13.8);
    EXPECT_FALSE(panel_->isCanClick);
    StepSeconds(0.3);
    EXPECT_TRUE(panel_->isCanClick);
    EXPECT_FALSE(ShownAt(PanelPath(kPillars) + "/main/giver_3"));
    ASSERT_TRUE(Pillar(1));
    ASSERT_TRUE(Pillar(0));
    // halvek follows one step behind qinwang: after the taps on 1 and 0 the one stands on pillar 0
    // and the other on pillar 1. Each hangs two levels below its pillar's node, hence the double
    // Parent().
    EXPECT_EQ(panel_->qinwang->Parent()->Parent(), panel_->zhuzhis[0]->GetNode());
    EXPECT_EQ(panel_->halvek->Parent()->Parent(), panel_->zhuzhis[1]->GetNode());
    for (int p : {3, 1, 5, 2, 4, 0, 5}) ASSERT_TRUE(Pillar(p));
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Success()->IsOpen()) << "no success pop-up";
    EXPECT_FALSE(panel_->isCanClose);
    ASSERT_TRUE(PressIn(kPillars, "btn_Close"));
    StepSeconds(1.2);
    EXPECT_EQ(Toast(), Text(2824));
    EXPECT_TRUE(PanelShown(kPillars));
    ASSERT_TRUE(TakeReward(PanelPath(kPillars) + "/main/giver_3", *task_));
    EXPECT_TRUE(panel_->isCanClose);
    ASSERT_TRUE(PressIn(kPillars, "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kPillars));
}

// The first four steps are right, so both figures have left their places when pillar 0 is tapped
// instead of 5. The retry has to undo their moves, set nowIndex to 0 and lock the taps for another
// full show.
TEST_F(XAPillars, AWrongPillarLosesAndTheRetryBringsBothFiguresHomeAndShowsThePathAgain) {
    StepSeconds(14.1);
    for (int p : {1, 0, 3, 1}) ASSERT_TRUE(Pillar(p));
    ASSERT_TRUE(Pillar(0));  // step five wants pillar 5
    CloseFailureSaying(Game3_DBJ_XA::kReasonText, Game3_DBJ_XA::kQuestionText);
    AnswerAgain(true, 0.5);
    EXPECT_EQ(panel_->nowIndex, 0);
    EXPECT_EQ(panel_->qinwang->Parent(), panel_->trans_Qingwang.Get());
    EXPECT_EQ(panel_->halvek->Parent(), panel_->trans_Halvek.Get());
    EXPECT_FALSE(panel_->isCanClick);
    StepSeconds(14.1);
    EXPECT_TRUE(panel_->isCanClick);
}

// Pillar 2 is wrong at the very first step. After giving up, the panel closes at the first press,
// with no souvenir to wait for, unlike after a win.
TEST_F(XAPillars, GivingUpFailsTheTaskPutsTheChaserInTheKingsPlaceAndLetsThePanelClose) {
    StepSeconds(14.1);
    ASSERT_TRUE(Pillar(2));
    CloseFailureSaying(Game3_DBJ_XA::kReasonText, Game3_DBJ_XA::kQuestionText);
    AnswerAgain(false, 0.5);
    EXPECT_TRUE(FailReported(3));
    EXPECT_FALSE(panel_->qinwang->ActiveSelf());
    EXPECT_EQ(panel_->halvek->Parent(), panel_->trans_Qingwang.Get());
    EXPECT_TRUE(ShownAt(PanelPath(kPillars) + "/main/giver_3"));
    ASSERT_TRUE(PressIn(kPillars, "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kPillars));
}

}  // namespace
