// Shandong's panels on the shipped scene: the opener component, the box
// order, the arrow dial, the grid maze and the water pouring.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/SD/AT_IssueTask_FLTT_SD.h"
#include "cities/SD/AT_IssueTask_JDJZ_SD.h"
#include "cities/SD/AT_IssueTask_YYHS_SD.h"
#include "cities/SD/AT_TaskBox_JDJZ_SD.h"
#include "cities/SD/Level_SD_Data.h"
#include "cities/SD/OpenTC_SD.h"
#include "cities/SD/TC_Game0_JDJZ_SD.h"
#include "cities/SD/TC_Game1_CHDHL_SD.h"
#include "cities/SD/TC_Game2_YYHS_SD.h"
#include "cities/SD/TC_Game5_FLTT_SD.h"
#include "data/DeleationFindMgr.h"
#include "level/LevelSceneMananger.h"
#include "tests/cities/SD/SDSceneFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using sdscene::SDSceneTest;

// ---- the opener -----------------------------------------------------------------------

class SDOpenerTest : public SDSceneTest {};

TEST_F(SDOpenerTest, ThePanelOfTheIndexOpensExceptInDelegationFindMode) {
    Visit();
    auto* opener = Get<OpenTC_SD>("OpenTC_SD");
    ASSERT_TRUE(opener);
    auto* dial = Get<TC_Game1_CHDHL_SD>(Panel("TC_Game1_CHDHL_SD"));
    ASSERT_TRUE(dial);
    // The test makes its own find manager, because the opener's refusal depends on its _isFindMode
    // flag.
    auto* find = engine::Node::Create("DeleationFindMgr")->AddComponent<DeleationFindMgr>();
    find->_isFindMode = true;
    opener->Z_Open(1);
    // The panel gets the same half second here as in the successful opening below; without it the
    // negative check could pass merely because it looked too early.
    StepSeconds(0.5);
    EXPECT_FALSE(dial->IsOpen()) << "find mode opens nothing";
    find->_isFindMode = false;
    Tap("sd_zhuanpan");
    StepSeconds(0.5);
    EXPECT_TRUE(dial->IsOpen());
}

// ---- the box order (slot 7) ------------------------------------------------------------

class SDBoxesTest : public SDSceneTest {
protected:
    static constexpr const char* kType = "TC_Game0_JDJZ_SD";
    // Starts slot 7, then opens the panel through its scene opener. The base call is qualified
    // because this Open hides the fixture's template of the same name. Each call replaces task_,
    // and a null result means the task did not start.
    TC_Game0_JDJZ_SD* Open() {
        task_ = Start<AT_IssueTask_JDJZ_SD>(7);
        if (!task_) return nullptr;
        EXPECT_TRUE(BoxOn("sd_xiangzi")) << "the opener comes with the task";
        return SDSceneTest::Open<TC_Game0_JDJZ_SD>("sd_xiangzi", kType);
    }
    static std::string Box(int k) { return PanelPart(kType, "boxes/box_" + std::to_string(k)); }
    AT_IssueTask_JDJZ_SD* task_ = nullptr;
};

TEST_F(SDBoxesTest, TheShuffleIsKeptAndSwappingEveryBoxHomeWins) {
    Visit();
    EXPECT_FALSE(BoxOn("sd_xiangzi")) << "no opener before the task";
    TC_Game0_JDJZ_SD* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->pos.size(), 5u);
    // Sorting a copy shows that the shuffle is a permutation, with each place used once, while
    // p->index itself keeps its order.
    std::vector<int> seen = p->index;
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
    // index[k] is the place of box k, not the box at place k: with index[0] = 3, box 0 stands at
    // pos[3].
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(p->box[k]->GetNode()->LocalPosition().x, p->pos[p->index[k]].x) << k;
    ASSERT_TRUE(PressAt(PanelPart(kType, "btn_Close")));
    StepSeconds(0.5);
    Tap("sd_xiangzi");
    StepSeconds(0.5);
    // The panel was closed and opened again, so this catches a reshuffle on reopening.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p->box[k]->index, p->index[k]) << "kept";

    // Picking up and putting down a box tests nothing; then selection swaps.
    ASSERT_TRUE(TapOwn(Box(0)));
    EXPECT_TRUE(ShownAt(PanelPart(kType, "boxes/kuang")));
    ASSERT_TRUE(TapOwn(Box(0)));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "boxes/kuang")));
    // A selection sort by swaps: for each place, find the box now standing there and exchange it
    // with the box that belongs there. From {2, 0, 1, 3, 4}, swapping boxes 0 and 1 gives {0, 2,
    // 1, 3, 4}, and swapping boxes 1 and 2 brings all home.
    for (int place = 0; place < 5; ++place) {
        int here = -1;
        for (int k = 0; k < 5; ++k)
            if (p->box[k]->index == place) here = k;
        // Tapping one box twice would only pick it up and put it down. Skipping also matters after
        // the winning swap, when the boxes take no more taps but the loop still runs on.
        if (here == place) continue;
        ASSERT_TRUE(TapOwn(Box(place)));
        ASSERT_TRUE(TapOwn(Box(here)));
    }
    for (int k = 0; k < 5; ++k) EXPECT_EQ(p->box[k]->index, k);
    ASSERT_TRUE(Success()->IsOpen());
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(OwnBoxOn(Box(k))) << "a won order takes no taps";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(BoxOn("sd_xiangzi")) << "an ended task's opener goes off";
}

TEST_F(SDBoxesTest, ASkipPutsTheBoxesHomeButKeepsTheirIndexAndAFailureClosesThePanel) {
    TC_Game0_JDJZ_SD* p = Open();
    ASSERT_TRUE(p);
    // A copy taken before the skip, to compare with the indexes the boxes hold afterwards.
    const std::vector<int> shuffled = p->index;
    SkipByAd(*p);
    ASSERT_TRUE(Success()->IsOpen());
    for (int k = 0; k < 5; ++k) {
        // Only the positions move home on a skip; the next check shows that the logical index
        // still has its shuffled value, so the two disagree from here on.
        EXPECT_EQ(p->box[k]->GetNode()->LocalPosition().x, p->pos[k].x) << k;
        EXPECT_EQ(p->box[k]->index, shuffled[k]) << k;
    }
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);

    // The first task has ended, so the failure path needs a newly started one; task_ now points to
    // it.
    TC_Game0_JDJZ_SD* again = Open();
    ASSERT_TRUE(again);
    task_->TaskManualFail();
    StepSeconds(0.5);
    EXPECT_FALSE(again->IsOpen());
    EXPECT_FALSE(BoxOn("sd_xiangzi"));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(OwnBoxOn(Box(k)));
}

// ---- the arrow dial (slot 12) ------------------------------------------------------------

class SDDialTest : public SDSceneTest {
protected:
    static constexpr const char* kType = "TC_Game1_CHDHL_SD";
    // The dial needs no accepted task, so a visit is enough before its opener is tapped. The slots
    // in `finished` are handed to Visit as already done.
    TC_Game1_CHDHL_SD* Open(std::initializer_list<int> finished = {}) {
        Visit(finished);
        return SDSceneTest::Open<TC_Game1_CHDHL_SD>("sd_zhuanpan", kType);
    }
    // Taps in turn, each turn waited out ('L' left, 'R' right).
    void Turn(const std::string& taps) {
        // Each stop is judged when its turn ends, so the wait of 1.05 s keeps the taps from
        // merging into one longer turn. A failed ASSERT leaves only this helper, not the calling
        // test.
        for (char c : taps) {
            ASSERT_TRUE(TapOwn(PanelPart(kType, c == 'L' ? "btn_Left" : "btn_Right"))) << c;
            StepSeconds(1.05);
        }
    }
    // Counts the lights by their own active flag, whatever the state of their parents.
    int Lit(TC_Game1_CHDHL_SD& p) {
        int n = 0;
        for (const auto& l : p.lights) n += l->ActiveSelf() ? 1 : 0;
        return n;
    }
};

// Truncation differs from rounding down for negative angles: -59.5 / 30 is about -1.98 and gives
// -1, not -2. The result is not wrapped either, so -30 gives -1 and not 11.
TEST(SDDialPositions, AnAngleIsCutToWholeStepsOf30TowardZero) {
    struct Case {
        float angle;
        int position;
    };
    for (Case c : {Case{0, 0}, Case{29.9f, 0}, Case{30, 1}, Case{330, 11}, Case{300, 10},
                   Case{-30, -1}, Case{-59.5f, -1}, Case{-330, -11}})
        EXPECT_EQ(TC_Game1_CHDHL_SD::PositionOf(c.angle), c.position) << c.angle;
}

TEST_F(SDDialTest, TheSecondSequenceLightsTenLightsAndUncoversTheSouvenirAndTheBox) {
    TC_Game1_CHDHL_SD* p = Open();
    ASSERT_TRUE(p);
    // Three left turns stop at 1, 2 and 3, none of which begins a sequence.
    Turn("LLL");
    EXPECT_EQ(p->currentState, TC_Game1_CHDHL_SD::CurrentState::no);
    Turn("L");  // position 4 begins the second sequence
    EXPECT_EQ(p->currentState, TC_Game1_CHDHL_SD::CurrentState::two);
    EXPECT_EQ(Lit(*p), 1);
    // From 4 these nine turns stop at 5, 6, 7, 6, 7, 8, 7, 6 and 5. With the opening 4 that makes
    // ten stops, one light for each.
    Turn("LLLRLLRRR");
    EXPECT_EQ(p->sort, (std::vector<int>{4, 5, 6, 7, 6, 7, 8, 7, 6, 5}));
    EXPECT_EQ(Lit(*p), 10);
    EXPECT_TRUE(ShownAt(PanelPart(kType, "propParent")));
    EXPECT_TRUE(ShownAt(PanelPart(kType, "mainObj")));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "btn_Skip")));
    EXPECT_FALSE(OwnBoxOn(PanelPart(kType, "btn_Left")));
    EXPECT_FALSE(OwnBoxOn(PanelPart(kType, "btn_Right")));
    StepSeconds(0.5);
    // Slot 12 is completed by taking the souvenir that the sequence uncovered, so the slot is
    // checked as taken only after this.
    EXPECT_TRUE(TakeSouvenir(*Get<AT_TaskBase>(TaskPath(12))));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(12));
}

TEST_F(SDDialTest, TheFirstSequenceRunsThrough360AndShowsNoBoxAWrongStopStartsAgain) {
    TC_Game1_CHDHL_SD* p = Open();
    ASSERT_TRUE(p);
    // Right turns lower the angle: -30 reads as 330, position 11, and -60 as 300, position 10,
    // where the first sequence begins.
    Turn("RR");  // -60: position 10
    EXPECT_EQ(p->currentState, TC_Game1_CHDHL_SD::CurrentState::one);
    Turn("L");  // 11
    // After 10 and 11 the sequence wants 0, so going back to 10 breaks it. The stop that breaks a
    // sequence is not judged again as a beginning, which is why the next step has to leave 10 and
    // return.
    Turn("R");  // a wrong stop (10): everything goes back, and 10 begins nothing now
    EXPECT_EQ(p->currentState, TC_Game1_CHDHL_SD::CurrentState::no);
    EXPECT_EQ(Lit(*p), 0);
    EXPECT_TRUE(p->sort.empty());
    Turn("LR");  // 11, then 10 again begins
    EXPECT_EQ(p->currentState, TC_Game1_CHDHL_SD::CurrentState::one);
    // The stops are 11, 0, 1, 0, 1, 2, 1, 0 and 11, crossing the zero point in both directions.
    Turn("LLLRLLRRR");
    EXPECT_EQ(p->sort, (std::vector<int>{10, 11, 0, 1, 0, 1, 2, 1, 0, 11}));
    EXPECT_TRUE(ShownAt(PanelPart(kType, "propParent")));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "mainObj"))) << "kept as it stands";
}

TEST_F(SDDialTest, ALeftTurnFrom330TakesTheShortWayTo0AndAQuickSecondTapIsOneStep) {
    TC_Game1_CHDHL_SD* p = Open();
    ASSERT_TRUE(p);
    Turn("RR");
    ASSERT_EQ(p->sortIndex, 1);
    Turn("L");  // 330
    ASSERT_TRUE(TapOwn(PanelPart(kType, "btn_Left")));
    // The target is stored already wrapped while the arrow is still turning, so arrowPos and the
    // shown angle differ during the turn.
    EXPECT_EQ(p->arrowPos.z, 0) << "360 reads as 0";
    StepSeconds(0.5);
    // Halfway through, the arrow must lie between 330 and 360. An arrow turning the long way back
    // to 0 would show an angle below 330.
    const float mid = p->arrow->LocalEulerAngles().z;
    EXPECT_GT(mid, 330);
    EXPECT_LT(mid, 360);
    StepSeconds(0.6);
    EXPECT_EQ(p->sort, (std::vector<int>{10, 11, 0}));
    // Two taps inside one turn: only where the second ends is judged.
    ASSERT_TRUE(TapOwn(PanelPart(kType, "btn_Left")));
    StepSeconds(0.3);
    ASSERT_TRUE(TapOwn(PanelPart(kType, "btn_Left")));
    // Both taps add their 30 degrees, so the arrow rests at 60, position 2. The passing of
    // position 1 is not judged, although it was the wanted stop.
    StepSeconds(1.05);
    EXPECT_EQ(p->sortIndex, 0) << "2 is not the sequence's 1: a wrong stop";
}

TEST_F(SDDialTest, AFinishedSlotUncoversNoSouvenirAndTheSkipDoesWhatTheSequenceDoes) {
    TC_Game1_CHDHL_SD* p = Open({12});
    ASSERT_TRUE(p);
    // The first three turns reach 3 and begin nothing; the rest is the second sequence from 4 to
    // its last 5.
    Turn("LLLLLLLRLLRRR");
    EXPECT_TRUE(ShownAt(PanelPart(kType, "propParent")));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "propParent/souvenir_12/main")));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "mainObj")));

    // A new visit with no finished slots, so that the skip is seen uncovering the souvenir and
    // mainObj that stayed hidden above.
    TC_Game1_CHDHL_SD* fresh = Open();
    ASSERT_TRUE(fresh);
    SkipByAd(*fresh);
    EXPECT_TRUE(ShownAt(PanelPart(kType, "propParent/souvenir_12/main")));
    EXPECT_TRUE(ShownAt(PanelPart(kType, "mainObj")));
    EXPECT_FALSE(ShownAt(PanelPart(kType, "btn_Skip")));
    EXPECT_FALSE(OwnBoxOn(PanelPart(kType, "btn_Left")));
}

// ---- the grid maze (slot 8) ---------------------------------------------------------------

using Move = TC_Game2_YYHS_SD::Move;

// Walls are stored as one code per cell, and Blocks says whether that code closes the side a move
// leaves by. Code 5, for instance, closes up and left, and code 10 closes up and down.
TEST(SDMazeWalls, EachCodeBlocksItsSidesAndAnUnknownCodeNone) {
    // Blocked sides by code: up, down, left, right.
    const std::array<std::array<bool, 4>, 11> want{{{0, 0, 0, 0},
                                                    {0, 0, 1, 0},
                                                    {1, 0, 0, 0},
                                                    {0, 0, 0, 1},
                                                    {0, 1, 0, 0},
                                                    {1, 0, 1, 0},
                                                    {1, 0, 0, 1},
                                                    {0, 1, 1, 0},
                                                    {0, 1, 0, 1},
                                                    {0, 0, 1, 1},
                                                    {1, 1, 0, 0}}};
    const Move moves[] = {Move::Up, Move::Down, Move::Left, Move::Right};
    for (int code = 0; code <= 10; ++code)
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(TC_Game2_YYHS_SD::Blocks(code, moves[m]), want[code][m])
                << "code " << code << " move " << m;
    // Codes outside 0 to 10 leave every side open. This is unlike a missing cell, which a later
    // test shows to be closed on all sides.
    for (int code : {11, -1, 99})
        for (Move m : moves) EXPECT_FALSE(TC_Game2_YYHS_SD::Blocks(code, m)) << code;
}

class SDMazeTest : public SDSceneTest {
protected:
    static constexpr const char* kType = "TC_Game2_YYHS_SD";
    TC_Game2_YYHS_SD* Open() {
        task_ = Start<AT_IssueTask_YYHS_SD>(8);
        if (!task_) return nullptr;
        return SDSceneTest::Open<TC_Game2_YYHS_SD>("sd_migong", kType);
    }
    // The enum value is the index into the names, so Move has to keep the order Up, Down, Left,
    // Right from 0.
    bool Press(Move m) {
        const char* name[] = {"btn_Up", "btn_Down", "btn_Left", "btn_Right"};
        return PressAt(PanelPart(kType, name[static_cast<int>(m)]));
    }
    // An open maze of `rows` rows of `columns` zeros.
    static Level_YYHS_SD Grid(int rows, int columns) {
        // Rows are the outer index and columns the inner one, so the cell at (posX, posY) is
        // yyhsCFG[posY].state[posX]. Code 0 has no walls, which leaves only the border to stop a
        // move.
        Level_YYHS_SD record;
        record.yyhsCFG.resize(static_cast<size_t>(rows));
        for (auto& row : record.yyhsCFG) row.state.assign(static_cast<size_t>(columns), 0);
        return record;
    }
    AT_IssueTask_YYHS_SD* task_ = nullptr;
};

TEST_F(SDMazeTest, TheShippedMazeIsWalkedToTheGoalWhichWinsAndTakesNoMorePresses) {
    TC_Game2_YYHS_SD* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->level_YYHS_SD.Shortfall(), "");
    const engine::Vec2 start = p->player->AnchoredPosition();
    // The start cell's walls (right and down) and the left border hold.
    for (Move m : {Move::Right, Move::Down, Move::Left}) {
        ASSERT_TRUE(Press(m));
        EXPECT_EQ(p->posX, 0);
        EXPECT_EQ(p->posY, 4);
    }
    EXPECT_EQ(p->player->AnchoredPosition().x, start.x);
    ASSERT_TRUE(Press(Move::Up));
    EXPECT_EQ(p->posY, 5);
    // A vertical step moves the marker by horizontalFloat as well, and a higher row lies higher on
    // the panel.
    EXPECT_FLOAT_EQ(p->player->AnchoredPosition().y, start.y + p->horizontalFloat);
    // Back to row 4, because the way below is written from the start cell.
    ASSERT_TRUE(Press(Move::Down));
    // The shortest way, as the generator found it.
    const char* way = "URDRRRURURRUURDDRDDDRRDRUUURDDDRRR";
    // The 34 moves hold 16 R, 8 U and 10 D, so they end at column 16 and row 4 + 8 - 10 = 2, the
    // goal.
    for (const char* c = way; *c; ++c)
        ASSERT_TRUE(Press(*c == 'U'   ? Move::Up
                          : *c == 'D' ? Move::Down
                          : *c == 'L' ? Move::Left
                                      : Move::Right));
    EXPECT_EQ(p->posX, 16);
    EXPECT_EQ(p->posY, 2);
    EXPECT_TRUE(Success()->IsOpen());
    // The button still takes the press after the win, so it is the panel that must refuse the
    // move, not a switched-off box.
    ASSERT_TRUE(Press(Move::Left));
    EXPECT_EQ(p->posX, 16) << "the won maze holds its marker";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(BoxOn("sd_migong"));
    EXPECT_TRUE(ShownAt("sd_yuhe"));
}

TEST_F(SDMazeTest, OnlyTheLeftCellsCodeIsReadColumn16WinsOnlyOnRow2AndTheBorderHolds) {
    TC_Game2_YYHS_SD* p = Open();
    ASSERT_TRUE(p);
    p->level_YYHS_SD = Grid(12, 17);
    // Code 1 closes the left side of column 1, row 4. Entering from column 0 reads only that
    // cell's 0 and passes; going back left reads the 1 and is stopped.
    p->level_YYHS_SD.yyhsCFG[4].state[1] = 1;  // a wall only inside the cell entered
    ASSERT_TRUE(Press(Move::Right));
    EXPECT_EQ(p->posX, 1);
    ASSERT_TRUE(Press(Move::Left));
    EXPECT_EQ(p->posX, 1) << "now it is the cell left";
    // Sets the cell directly to reach the top right corner quickly. Row 11 is the last of 12 and
    // column 16 the last of 17, so Up and a second Right are held by the border alone.
    p->posX = 15;
    p->posY = 11;
    ASSERT_TRUE(Press(Move::Up));
    EXPECT_EQ(p->posY, 11);
    ASSERT_TRUE(Press(Move::Right));
    EXPECT_EQ(p->posX, 16);
    ASSERT_TRUE(Press(Move::Right));
    EXPECT_EQ(p->posX, 16);
    EXPECT_FALSE(Success()->IsOpen()) << "column 16 on row 11";
    // Nine steps down from row 11 end on row 2, so the goal can also be won from above.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Press(Move::Down));
    EXPECT_EQ(p->posY, 2);
    EXPECT_TRUE(Success()->IsOpen());
}

TEST_F(SDMazeTest, AShortAssetIsLoggedAtLoadAndItsMissingCellsAreWalls) {
    TC_Game2_YYHS_SD* p = Open();
    ASSERT_TRUE(p);
    auto* asset = Get<Level_SD_Data>("Level_SD_Data");
    ASSERT_TRUE(asset);
    asset->level_YYHS_SD = Grid(5, 17);
    // The grid is short in two ways: 5 rows where 12 are needed, and a start row with a code for
    // column 0 only.
    asset->level_YYHS_SD.yyhsCFG[4].state.resize(1);  // the start row holds one code
    // The capture has to exist before OnStart, which reads the changed asset again and logs the
    // shortage.
    qvtest::LogCapture log;
    p->OnStart();
    EXPECT_TRUE(log.Contains("迷宫数据不足"));
    ASSERT_TRUE(Press(Move::Right));
    EXPECT_EQ(p->posX, 1) << "the start cell's code is there";
    // Column 1 of row 4 has no code, so each of the four moves out of it is refused, even the one
    // back to the open start cell.
    for (Move m : {Move::Right, Move::Up, Move::Down, Move::Left}) {
        ASSERT_TRUE(Press(m));
        EXPECT_EQ(p->posX, 1);
        EXPECT_EQ(p->posY, 4);
    }
    // A longer record plays as its first 12 rows of 17.
    Level_YYHS_SD big = Grid(14, 20);
    // Extra rows and columns are no shortage. CodeAt(11, 16) is the last cell of the 12 by 17 area
    // that is played.
    EXPECT_EQ(big.Shortfall(), "");
    EXPECT_EQ(big.CodeAt(11, 16), 0);
}

TEST_F(SDMazeTest, ASkipPutsTheMarkerOnTheGoalAndWins) {
    TC_Game2_YYHS_SD* p = Open();
    ASSERT_TRUE(p);
    SkipByAd(*p);
    // The skip moves the marker to yuhe without walking there, so it is the position that is
    // compared and not posX or posY.
    EXPECT_EQ(p->player->AnchoredPosition().x, p->yuhe->AnchoredPosition().x);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(PanelPart(kType, "btn_Skip")));
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn("sd_migong"));
}

// ---- the water pouring (slot 9) -------------------------------------------------------------

TEST(SDPours, APourFillsTheTargetOrEmptiesTheSource) {
    struct Case {
        std::vector<int> values;
        int from, to;
        std::vector<int> after;
        int moved;
    };
    // A pour moves the smaller of what the source holds and what the target still has room for.
    // The first bucket holds 10 and the second 5: from {4, 1, 6} the pour 0 to 1 has room for 4
    // and moves 4, while {10, 0, 1} leaves a full first bucket and moves 0.
    for (const Case& c :
         {Case{{5, 0, 6}, 2, 1, {5, 5, 1}, 5}, Case{{5, 0, 6}, 2, 0, {10, 0, 1}, 5},
          Case{{5, 0, 6}, 0, 1, {0, 5, 6}, 5}, Case{{4, 1, 6}, 0, 1, {0, 5, 6}, 4},
          Case{{10, 0, 1}, 2, 0, {10, 0, 1}, 0}, Case{{3, 5, 3}, 1, 0, {8, 0, 3}, 5}}) {
        // Pour changes the amounts in place, so each case works on its own copy.
        std::vector<int> v = c.values;
        EXPECT_EQ(TC_Game5_FLTT_SD::Pour(v, c.from, c.to), c.moved);
        EXPECT_EQ(v, c.after);
    }
    // Node names count from 1 and indexes from 0; a name that is no bucket gives -1.
    EXPECT_EQ(TC_Game5_FLTT_SD::BucketOf("tong2"), 1);
    EXPECT_EQ(TC_Game5_FLTT_SD::BucketOf("tong4"), -1);
}

class SDBucketsTest : public SDSceneTest {
protected:
    static constexpr const char* kType = "TC_Game5_FLTT_SD";
    TC_Game5_FLTT_SD* Open() {
        task_ = Start<AT_IssueTask_FLTT_SD>(9);
        if (!task_) return nullptr;
        return SDSceneTest::Open<TC_Game5_FLTT_SD>("sd_shuitong", kType);
    }
    // Takes the zero-based index used by `values` and `arrow`, so Bucket(0) is the node tong1.
    static std::string Bucket(int k) { return PanelPart(kType, "tong" + std::to_string(k + 1)); }
    // A pour from `s` into `t`, its 2 s waited out.
    void Pour(int s, int t) {
        // The first tap raises the source and the second picks the target. The last wait outlasts
        // the 2 s during which the buckets take no taps, so calls can follow one another.
        ASSERT_TRUE(TapOwn(Bucket(s))) << s;
        StepSeconds(0.2);
        ASSERT_TRUE(TapOwn(Bucket(t))) << t;
        StepSeconds(2.1);
    }
    float Mark(TC_Game5_FLTT_SD& p, int k) { return p.arrow[k]->LocalPosition().y; }
    AT_IssueTask_FLTT_SD* task_ = nullptr;
};

TEST_F(SDBucketsTest, APourMovesTheMarksAndHoldsTheBucketsForItsTwoSeconds) {
    TC_Game5_FLTT_SD* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->values, (std::vector<int>{5, 0, 6}));
    ASSERT_TRUE(TapOwn(Bucket(1)));
    EXPECT_FALSE(p->lastClick) << "the empty bucket stays down";
    // The marks are read before the pour because the checks below measure shifts and not absolute
    // heights.
    const float marks[] = {Mark(*p, 0), Mark(*p, 1), Mark(*p, 2)};
    const engine::Vec3 home = At(Bucket(2))->LocalPosition();
    ASSERT_TRUE(TapOwn(Bucket(2)));
    StepSeconds(0.2);
    EXPECT_NEAR(At(Bucket(2))->LocalPosition().y, home.y + 15, 1e-3);
    ASSERT_TRUE(TapOwn(Bucket(1)));
    // The amounts change with the tap itself, while the marks and the bucket follow over time.
    EXPECT_EQ(p->values, (std::vector<int>{5, 5, 1}));
    StepFrames(1);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(OwnBoxOn(Bucket(k))) << "no bucket during a pour";
    EXPECT_TRUE(ShownAt(PanelPart(kType, "tong3/liu")));
    StepSeconds(0.3);
    // A mark moves 0.219 per unit, so 5 units shift it by 1.095, up for the target and down for
    // the source. The marks have arrived well before the buckets are released.
    EXPECT_NEAR(Mark(*p, 1) - marks[1], 5 * 0.219f, 1e-4);
    EXPECT_NEAR(Mark(*p, 2) - marks[2], -5 * 0.219f, 1e-4);
    StepSeconds(1.8);
    EXPECT_NEAR(At(Bucket(2))->LocalPosition().y, home.y, 1e-3);
    EXPECT_FALSE(ShownAt(PanelPart(kType, "tong3/liu")));
    EXPECT_TRUE(OwnBoxOn(Bucket(0)));

    // A full target refuses the pour; the raised bucket stays raised.
    ASSERT_TRUE(TapOwn(Bucket(0)));
    // The second bucket already holds its 5, so nothing moves, no two-second hold begins, and the
    // first bucket stays selected for another target.
    ASSERT_TRUE(TapOwn(Bucket(1)));
    EXPECT_EQ(p->values, (std::vector<int>{5, 5, 1}));
    EXPECT_EQ(p->lastClick.Get(), At(Bucket(0)));
    EXPECT_TRUE(OwnBoxOn(Bucket(2)));
}

TEST_F(SDBucketsTest, TheShortestPoursLeave8InTheFirstBucketAndTheWonBucketsTakeNoTaps) {
    TC_Game5_FLTT_SD* p = Open();
    ASSERT_TRUE(p);
    // From {5, 0, 6} the amounts run {10, 0, 1}, {10, 1, 0}, {4, 1, 6}, {4, 5, 2}, {9, 0, 2}, {9,
    // 2, 0}, {3, 2, 6}, {3, 5, 3}. The total stays 11, and none of these has 8 in the first
    // bucket, so no step may win early.
    for (auto [s, t] : {std::pair{2, 0}, std::pair{2, 1}, std::pair{0, 2}, std::pair{2, 1},
                        std::pair{1, 0}, std::pair{2, 1}, std::pair{0, 2}, std::pair{2, 1}}) {
        Pour(s, t);
        EXPECT_FALSE(Success()->IsOpen());
    }
    // Pours the 5 onto the 3 for the winning 8. It stands outside the loop because the loop
    // expects no success after its pours.
    Pour(1, 0);
    EXPECT_EQ(p->values, (std::vector<int>{8, 0, 3}));
    EXPECT_TRUE(Success()->IsOpen());
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(OwnBoxOn(Bucket(k)));
    EXPECT_FALSE(BoxOn("sd_shuitong")) << "the win takes the opener";
    // These marks were reached by nine separate shifts, hence a wider tolerance than in the skip
    // test, where no pour comes before the check.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Mark(*p, k), TC_Game5_FLTT_SD::kSolvedMarks[k], 2e-3) << k;
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SDBucketsTest, ASkipShowsTheSolvedMarksLeavesTheAmountsAndTakesTheOpener) {
    TC_Game5_FLTT_SD* p = Open();
    ASSERT_TRUE(p);
    SkipByAd(*p);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Mark(*p, k), TC_Game5_FLTT_SD::kSolvedMarks[k], 1e-4) << k;
    // The marks show the solved state while the amounts are still the starting ones, so after a
    // skip `values` does not tell whether the puzzle is done.
    EXPECT_EQ(p->values, (std::vector<int>{5, 0, 6}));
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn("sd_shuitong")) << "a skipped task's opener goes off too";
}

}  // namespace
