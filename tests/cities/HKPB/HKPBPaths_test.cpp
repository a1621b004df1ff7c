// The Hukou waterfall's path puzzle (slot 4, panel 4) on the shipped scene:
// the grid's neighbours, drawing, cutting back, closing only at the colour
// drawn, the win at 42 cells and the skip.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cities/HKPB/AT_Issue_LJ_HKPB.h"
#include "cities/HKPB/Game4_Item_HKPB.h"
#include "cities/HKPB/TC_Game4_LongJiao_HKPB.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kPanels;
using hkpbscene::kPathPanel;
using Paths = TC_Game4_LongJiao_HKPB;

// One path per colour over the whole grid, each from one end point to the
// other (the skip's picture, cell by cell).
const std::map<int, std::vector<int>> kSolution = {
    {1, {0, 6, 12, 18, 19, 20, 26, 27}},
    {3, {8, 9, 15, 21}},
    {4, {14, 13, 7, 1, 2, 3, 4, 10, 16}},
    {5, {31, 25, 24, 30, 36, 37}},
    {2, {5, 11, 17, 23, 22, 28, 29, 35, 41, 40, 39, 38, 32, 33, 34}},
};

class HKPBPathsTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Issue_LJ_HKPB>(4);
        panel_ = PanelOf<Paths>("TC_Game4_LongJiao_HKPB");
        ASSERT_TRUE(task_ && panel_);
        Ask("giver_4", 5.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        Ask("giver_4", 0.5);
        ASSERT_TRUE(ShownAt(kPathPanel));
    }
    static std::string CellPath(int i) { return kPathPanel + "cells/cell_" + std::to_string(i); }
    Game4_Item_HKPB* Cell(int i) { return Get<Game4_Item_HKPB>(CellPath(i)); }
    void Press(int i) { ASSERT_TRUE(PressAt(CellPath(i))) << i; }
    void Draw(const std::vector<int>& cells) {
        for (int c : cells) Press(c);
    }
    std::vector<int> PathOf(int colour) {
        auto it = panel_->color_dics.find(colour);
        return it == panel_->color_dics.end() ? std::vector<int>{} : it->second;
    }

    AT_Issue_LJ_HKPB* task_ = nullptr;
    Paths* panel_ = nullptr;
};

TEST_F(HKPBPathsTest, NeighboursStopAtTheGridsEdgesAndTheBordersDoNotWrap) {
    struct Case {
        int idx, top, bottom, left, right;
    };
    for (const Case& c : {Case{0, -1, 6, -1, 1}, Case{5, -1, 11, 4, -1}, Case{6, 0, 12, -1, 7},
                          Case{11, 5, 17, 10, -1}, Case{36, 30, -1, -1, 37},
                          Case{41, 35, -1, 40, -1}, Case{20, 14, 26, 19, 21}}) {
        Game4_Item_HKPB* cell = Cell(c.idx);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->top_idx, c.top) << c.idx;
        EXPECT_EQ(cell->bottom_idx, c.bottom) << c.idx;
        EXPECT_EQ(cell->left_idx, c.left) << c.idx;
        EXPECT_EQ(cell->right_idx, c.right) << c.idx;
    }
}

TEST_F(HKPBPathsTest, APathGrowsOnlyThroughNeighboursAndATapCutsItBack) {
    Press(1);
    EXPECT_EQ(panel_->seletectType, 0) << "idle: a free cell does nothing";
    Draw({0, 6, 12, 18});
    Press(25);  // a diagonal of 18
    Press(17);  // 18's row-end neighbour wraps nowhere
    Press(30);  // not next to the last cell
    EXPECT_EQ(PathOf(1), (std::vector<int>{0, 6, 12, 18}));
    Press(24);
    // The third cell of five cut: the path ends at its second, drawing on.
    Press(12);
    EXPECT_EQ(PathOf(1), (std::vector<int>{0, 6}));
    EXPECT_EQ(panel_->selectedIdx, 6);
    EXPECT_EQ(Cell(18)->item_type, 0);
    Press(7);
    EXPECT_EQ(PathOf(1), (std::vector<int>{0, 6, 7}));
    // Its start again: the path restarts from it alone.
    Press(0);
    EXPECT_EQ(PathOf(1), (std::vector<int>{0}));
    EXPECT_EQ(Cell(7)->item_type, 0);
    EXPECT_EQ(Cell(0)->item_type, 1);
}

TEST_F(HKPBPathsTest, OnlyAnEndPointOfTheColourDrawnClosesItsPath) {
    Press(5);  // colour 2 started
    const std::vector<int> three = {8, 9, 10, 11, 17, 23, 29, 28};
    Draw(three);
    ASSERT_EQ(panel_->seletectType, 3);
    // 34, colour 2's other end, is next to 28: it does not close colour 3,
    // nor join colour 2's path from there; colour 2 starts anew at it.
    Press(34);
    EXPECT_EQ(PathOf(2), (std::vector<int>{34}));
    EXPECT_EQ(panel_->seletectType, 2);
    EXPECT_EQ(PathOf(3), three);
    // The colour drawn closes at its own end point, and drawing stops.
    Draw({9, 9, 15, 21});
    EXPECT_EQ(panel_->seletectType, 0);
    EXPECT_EQ(PathOf(3), (std::vector<int>{8, 9, 15, 21}));
    Press(20);
    EXPECT_EQ(Cell(20)->item_type, 0) << "closed: free cells wait for a new colour";
}

TEST_F(HKPBPathsTest, PathsOverEveryCellWinWhenTheLastOneCloses) {
    for (const auto& [colour, cells] : kSolution) {
        EXPECT_FALSE(Success()->IsOpen()) << colour;
        Draw(cells);
        EXPECT_EQ(panel_->seletectType, 0) << colour;
    }
    ASSERT_TRUE(Success()->IsOpen());
    const auto paths = panel_->color_dics;
    Press(13);
    EXPECT_EQ(panel_->color_dics, paths) << "a won puzzle takes no taps";
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPathPanel));
    EXPECT_TRUE(TakeReward("giver_4", *task_));
}

TEST_F(HKPBPathsTest, AWatchedSkipShowsTheSolvedPictureAndLeavesThePaths) {
    Draw({0, 6});
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    panel_->OnClickSkipButton();
    for (int i = 0; i < Paths::kCells; ++i)
        EXPECT_EQ(Cell(i)->item_type, Paths::completeData[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(PathOf(1), (std::vector<int>{0, 6}));
    EXPECT_FALSE(ShownAt(kPathPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
}

}  // namespace
