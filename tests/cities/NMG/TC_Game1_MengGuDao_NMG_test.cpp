/*
 * Plays the knife grid, six by six cells with two knife types, where each row and column needs
 * three of each type and no three alike side by side. The line rule is checked by itself and
 * against the shipped solution, then the tests open the panel from the rack and tap its cells. A
 * swap, or a watched skip ad, updates the markers of the lines, and a board with all lines right
 * wins. The success pop-up then closes the panel, the task's isSucc is set and the souvenir can be
 * taken in the scene.
 */
#include "cities/NMG/TC_Game1_MengGuDao_NMG.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/NMG/AT_BaseTask_MGD_NMG.h"
#include "cities/NMG/MengGuDao_Item.h"
#include "engine/ui/Image.h"
#include "tests/cities/NMG/NMGGamesAFixture.h"

namespace {

using engine::AdResult;
using Panel = TC_Game1_MengGuDao_NMG;
using Line = std::array<int, Panel::kSize>;

const std::string kPanel = "TC_Game1_MengGuDao_NMG";
const std::string kMain = kPanel + "/main/";

// Cells are numbered row by row, k = row * 6 + column, so cell 8 is row 1, column 2.
std::string CellPath(int k) {
    return kMain + "grid/cell_" + std::to_string(k);
}

TEST(MengGuDaoLines, ThreeOfEachWithNoThreeAlikeSideBySide) {
    struct Case {
        Line line;
        bool right;
    };
    const std::vector<Case> cases{
        {{0, 1, 0, 1, 0, 1}, true},  {{0, 0, 1, 1, 0, 1}, true},
        {{1, 1, 0, 1, 0, 0}, true},  {{0, 0, 0, 1, 1, 1}, false},  // runs of three
        {{0, 1, 1, 1, 0, 0}, false}, {{0, 1, 0, 1, 0, 0}, false},  // four of type 0
        {{1, 0, 1, 1, 0, 1}, false},                               // four of type 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(Panel::LineIsRight(c.line), c.right)
            << c.line[0] << c.line[1] << c.line[2] << c.line[3] << c.line[4] << c.line[5];
    for (int j = 0; j < Panel::kSize; ++j) {
        // One index serves both directions: row j is copied whole, and column j is gathered from
        // the six rows.
        Line row = Panel::completeData[j], col{};
        for (int r = 0; r < Panel::kSize; ++r) col[r] = Panel::completeData[r][j];
        EXPECT_TRUE(Panel::LineIsRight(row)) << "solution row " << j;
        EXPECT_TRUE(Panel::LineIsRight(col)) << "solution column " << j;
        // Taps cannot move column 0, so a start board that differed from the solution there could
        // never be brought to it.
        EXPECT_EQ(Panel::gameData[j][0], Panel::completeData[j][0]) << "column 0 is fixed";
    }
}

class KnivesTest : public nmggames::NMGGamesTest {
protected:
    void Visit(std::initializer_list<int> finished = {}) {
        Load(finished);
        panel_ = Get<Panel>(kPanel);
        task_ = Get<AT_BaseTask_MGD_NMG>("task_1");
        ASSERT_TRUE(panel_ && task_);
    }
    bool Open() {
        if (!TapOn("task_1/NMG_MengGuDao")) return false;
        StepSeconds(0.5);
        return ShownAt(kPanel + "/main");
    }
    // Only the rack's picture is hidden while the slot is unfinished; the tap that opens the panel
    // works all the same.
    bool RackShows() { return task_->button->SprteR()->Enabled(); }
    int Type(int k) { return panel_->Cell(k)->KnifeType(); }
    float Scale(int k) { return panel_->Cell(k)->GetNode()->LocalScale().x; }
    // Sprites are compared by address, so a check passes only for the very same sprite object.
    const engine::Sprite* Picture(int k) { return panel_->Cell(k)->image->GetSprite().get(); }
    const engine::Sprite* Marker(int j) {
        return panel_->points->GetChild(j)->GetComponent<engine::Image>()->GetSprite().get();
    }
    // Each row is a string of six digits, 0 or 1 for the knife type. The types go straight into
    // the cells, without taps or a selection.
    void SetBoard(const std::vector<std::string>& rows) {
        for (int k = 0; k < 36; ++k) panel_->Cell(k)->SetKnifeType(rows[k / 6][k % 6] - '0');
    }

    Panel* panel_ = nullptr;
    AT_BaseTask_MGD_NMG* task_ = nullptr;
};

TEST_F(KnivesTest, AFinishedSlotShowsTheRackAndOpensNothing) {
    Visit({1});
    EXPECT_TRUE(task_->isSucc);
    EXPECT_TRUE(RackShows());
    ASSERT_TRUE(TapOn("task_1/NMG_MengGuDao"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
}

TEST_F(KnivesTest, TapsSelectAndSwapKnivesButNeverColumnZero) {
    Visit();
    EXPECT_FALSE(RackShows()) << "hidden while the slot is unfinished";
    ASSERT_TRUE(Open());
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    for (int k = 0; k < 36; ++k) ASSERT_EQ(Type(k), Panel::gameData[k / 6][k % 6]) << k;
    // Kept to show later that selecting and deselecting leaves the markers untouched.
    const engine::Sprite* before = Marker(0);
    ASSERT_TRUE(PressAt(CellPath(6)));  // column 0: no action
    // An index of -1 stands for no selection.
    EXPECT_EQ(panel_->selectIdx, -1);
    ASSERT_TRUE(PressAt(CellPath(6 + 2)));  // row 1, column 2: type 0
    EXPECT_EQ(panel_->selectIdx, 8);
    EXPECT_FLOAT_EQ(Scale(8), 1.8f);
    EXPECT_EQ(Picture(8), panel_->Cell(8)->seleteSps[0].get());
    ASSERT_TRUE(PressAt(CellPath(8)));
    EXPECT_EQ(panel_->selectIdx, -1) << "the same cell again deselects";
    EXPECT_FLOAT_EQ(Scale(8), 1.0f);
    EXPECT_EQ(Picture(8), panel_->Cell(8)->sprites[0].get());
    EXPECT_EQ(Marker(0), before) << "the markers change only with a swap";
    ASSERT_TRUE(PressAt(CellPath(8)));
    // The two cells share neither row nor column, so a swap is not bound to neighbours or to one
    // line.
    ASSERT_TRUE(PressAt(CellPath(13)));  // row 2, column 1: type 1
    EXPECT_EQ(Type(8), 1);
    EXPECT_EQ(Type(13), 0);
    EXPECT_FLOAT_EQ(Scale(8), 1.0f);
    EXPECT_EQ(Picture(8), panel_->Cell(8)->sprites[1].get());
    EXPECT_EQ(Picture(13), panel_->Cell(13)->sprites[0].get());
    // Row 1 is now 1 1 1 0 0 0: still wrong. Row 4 (0 0 0 1 0 1) too.
    EXPECT_EQ(Marker(1), panel_->pointsSP[0].get());
    EXPECT_FALSE(panel_->isOk);
}

TEST_F(KnivesTest, ASwapOfEqualKnivesStillChecksTheLines) {
    Visit();
    ASSERT_TRUE(Open());
    // Every line right but two cells of one kind left to swap.
    SetBoard({"011010", "100101", "101010", "010011", "010101", "101100"});
    // Row 0 is 0 1 1 0 1 0, so cells 1 and 2 both hold type 1 and the swap changes nothing on the
    // board. It must still count as a swap, as the win is found only when the lines are checked.
    ASSERT_TRUE(PressAt(CellPath(1)));
    ASSERT_TRUE(PressAt(CellPath(2)));
    EXPECT_TRUE(panel_->isOk);
    for (int j = 0; j < Panel::kLines; ++j) EXPECT_EQ(Marker(j), panel_->pointsSP[1].get()) << j;
}

TEST_F(KnivesTest, AnyBoardThatObeysTheRuleWinsAndShowsTheSouvenirInTheScene) {
    Visit();
    ASSERT_TRUE(Open());
    // Another board than the shipped solution, one swap (cells 1 and 2) away.
    SetBoard({"010011", "100101", "110010", "001101", "011010", "110100"});
    // Before the swap row 0 is right, but column 1 (1 0 1 0 1 1) has four of type 1 and column 2
    // (0 0 0 1 1 0) starts with three alike. Swapping cells 1 and 2 changes their top knives and
    // puts both columns right, while row 0 becomes 0 0 1 0 1 1 and stays right.
    ASSERT_TRUE(PressAt(CellPath(1)));
    ASSERT_TRUE(PressAt(CellPath(2)));
    EXPECT_TRUE(panel_->isOk);
    EXPECT_EQ(Type(1), 0);
    EXPECT_EQ(Type(2), 1);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    // The press still lands on the cell, but the solved board takes no selection.
    ASSERT_TRUE(PressAt(CellPath(3)));
    EXPECT_EQ(panel_->selectIdx, -1) << "taps rest once solved";
    WaitOutSuccess();
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
    EXPECT_TRUE(task_->isSucc);
    EXPECT_TRUE(RackShows());
    ASSERT_TRUE(TapOn("task_1/NMG_MengGuDao"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main")) << "a solved grid opens no more";
    StepSeconds(0.5);
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(1));
}

TEST_F(KnivesTest, TheSkipFillsInTheSolutionOnlyForAWatchedAd) {
    Visit();
    ASSERT_TRUE(Open());
    StepSeconds(0.5);
    // Leaves a cell selected and enlarged, so the scale check after the skip shows that the
    // selection was dropped.
    ASSERT_TRUE(PressAt(CellPath(4)));
    // An ad that is broken off must leave the board as it was dealt.
    NextAd(AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(0.5);
    for (int k = 0; k < 36; ++k) ASSERT_EQ(Type(k), Panel::gameData[k / 6][k % 6]) << k;
    EXPECT_FALSE(panel_->isOk);
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    for (int k = 0; k < 36; ++k) {
        // The skip has to give the shipped solution itself, not just some board that obeys the
        // rule.
        ASSERT_EQ(Type(k), Panel::completeData[k / 6][k % 6]) << k;
        ASSERT_FLOAT_EQ(Scale(k), 1.0f) << k;
    }
    // The markers turn right here without a swap, so the skip has to refresh them too.
    for (int j = 0; j < Panel::kLines; ++j) EXPECT_EQ(Marker(j), panel_->pointsSP[1].get()) << j;
    WaitOutSuccess();
    EXPECT_TRUE(task_->isSucc);
    EXPECT_TRUE(TakeSouvenir(*task_));
}

}  // namespace
