// The sliding board of slot 2: a tap slides a piece one cell on its way, or
// back once that way is blocked (the board's edge included); a piece blocked
// both ways only turns; taps during a slide count for nothing; fixed pieces
// block nothing; every movable piece on its targets wins at the end of a
// slide.
#include "cities/HHL/Game2_AT2_HHL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HHL/AT_2_HHL.h"
#include "cities/HHL/Game2_ClickItem_HHL.h"
#include "tests/cities/HHL/HHLSceneFixture.h"

namespace {

class HHLBoardTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        Finished({});
        LoadShipped();
        board_ = PanelOf<Game2_AT2_HHL>("Game2_AT2_HHL");
        ASSERT_TRUE(board_ && TapOn("board_2"));
        StepSeconds(0.5);
        ASSERT_TRUE(board_->IsOpen());
    }
    Game2_ClickItem_HHL* Piece(int i) { return board_->items[i].Get(); }
    void Slide(int i) {
        ASSERT_TRUE(PressIn("Game2_AT2_HHL", "board/piece_" + std::to_string(i)));
        StepSeconds(0.2);
    }
    std::vector<ItemIndex> Cells(int i) { return Piece(i)->indexs; }

    Game2_AT2_HHL* board_ = nullptr;
};

TEST_F(HHLBoardTest, APieceSlidesOnUntilBlockedThenTurnsBack) {
    // Piece 0 lies on row 2 at the left edge, headed for lower x: the edge
    // turns it, and it goes on to the right.
    Slide(0);
    EXPECT_EQ(Cells(0), (std::vector<ItemIndex>{{1, 2}, {2, 2}}));
    EXPECT_TRUE(Piece(0)->lastToward);
    Slide(0);
    EXPECT_EQ(Cells(0), (std::vector<ItemIndex>{{2, 2}, {3, 2}}));
    EXPECT_EQ(board_->Cell(0, 2), -1);
    EXPECT_EQ(board_->Cell(3, 2), 0);
}

TEST_F(HHLBoardTest, APieceBlockedBothWaysOnlyTurns) {
    for (int k = 0; k < 3; ++k) Slide(2);  // row 5 filled at x 0..2
    ASSERT_EQ(Cells(2), (std::vector<ItemIndex>{{0, 5}, {1, 5}, {2, 5}}));
    // Piece 3 (x 0, y 3..4): above it piece 2, below it piece 0.
    Slide(3);
    EXPECT_EQ(Cells(3), (std::vector<ItemIndex>{{0, 3}, {0, 4}}));
    EXPECT_TRUE(Piece(3)->lastToward) << "turned, though it could not move";
}

TEST_F(HHLBoardTest, TapsDuringASlideCountForNothingAndFixedPiecesTakeNoCells) {
    ASSERT_TRUE(PressIn("Game2_AT2_HHL", "board/piece_2"));
    StepSeconds(0.05);
    board_->CLick(2);
    board_->CLick(1);
    StepSeconds(0.2);
    EXPECT_EQ(Cells(2), (std::vector<ItemIndex>{{2, 5}, {3, 5}, {4, 5}}));
    EXPECT_EQ(Cells(1), (std::vector<ItemIndex>{{4, 0}, {4, 1}, {4, 2}}));
    EXPECT_EQ(board_->Cell(5, 0), -1);
    EXPECT_EQ(board_->Cell(5, 1), -1);
}

TEST_F(HHLBoardTest, ThePiecesOnTheirTargetsWinAndTheResetLaysTheStartOut) {
    for (int k = 0; k < 3; ++k) Slide(2);
    board_->Z_OnCLickResetBoard();
    EXPECT_EQ(Cells(2), (std::vector<ItemIndex>{{3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(board_->Cell(0, 5), -1);
    for (int i : {2, 2, 2, 1, 1, 1, 0, 0, 3}) Slide(i);
    // Piece 3 on rows 2 and 3 stands 2.5 cells up.
    const float startY = board_->trans_StartPos->LocalPosition().y;
    EXPECT_FLOAT_EQ(Piece(3)->GetNode()->LocalPosition().y, startY + 2.5f * board_->offsetY);
    Slide(3);
    EXPECT_FALSE(board_->isGameOver);
    Slide(3);
    EXPECT_TRUE(board_->isGameOver);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    auto* task = Get<AT_2_HHL>(TaskPath(2));
    ASSERT_TRUE(StepUntil([&] { return TakeSouvenir(*task); }, 6));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
}

}  // namespace
