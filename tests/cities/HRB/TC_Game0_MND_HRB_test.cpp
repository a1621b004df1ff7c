/*
 * Plays Harbin's number grid by taps on the shipped scene: nine tiles trade places in pairs until
 * the left, right, top and bottom lines reach 15, 14, 13 and 17. Load looks up the grid and fills
 * grid_, which the helpers for numbers, glows and pillar read, so it has to come first. OpenPanel
 * follows, and then Start, because the tiles refuse taps until the pillar has risen and they have
 * faded in. From there LayOut reaches a wanted arrangement through ordinary swaps, so a win is
 * judged as it is in play.
 */
#include "cities/HRB/TC_Game0_MND_HRB.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cities/HRB/AT_Task1_OpenDoor_HRB.h"
#include "cities/HRB/TC_Game0_MND_ZiControl_HRB.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/cities/HRB/HRBSceneFixture.h"
#include "tests/cities/HRB/HRBToast.h"

namespace {

const std::string kPanel = "TC_Game0_MND_HRB/main/";

class NumberGridTest : public hrbscene::HRBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHRB();
        grid_ = Get<TC_Game0_MND_HRB>("TC_Game0_MND_HRB");
        ASSERT_TRUE(grid_);
    }
    // A fresh scene needs both taps: one opens the door and the next brings up the panel. The wait
    // lets the panel appear before its pillar is looked for.
    void OpenPanel() {
        Tap("HRB_MoFangMen");
        Tap("HRB_MoFangMen");
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "zhuzi"));
    }
    // The 4.2 seconds cover the pillar's lift and the fade of the tiles; at 3.4 seconds a tile
    // still refuses its tap.
    void Start() {
        ASSERT_TRUE(PressAt(kPanel + "zhuzi"));
        StepSeconds(4.2);
    }
    bool TapCell(int cell) { return PressAt(kPanel + "grid/zi_" + std::to_string(cell)); }
    // The number each cell shows.
    std::vector<int> Numbers() const {
        std::vector<int> out;
        // Item indices count from 0 and the tiles show 1 to 9, so 0 is left to stand for an empty
        // slot.
        for (const auto& zi : grid_->zis) out.push_back(zi ? zi->GetItemIndex() + 1 : 0);
        return out;
    }
    std::vector<bool> Glows() const {
        std::vector<bool> out;
        for (const auto& g : grid_->obj_GuangRes1) out.push_back(g && g->ActiveSelf());
        return out;
    }
    // Swaps tiles until the grid reads `want`, one swap a misplaced number.
    void LayOut(const std::vector<int>& want) {
        // Cells are settled from left to right, so a number still wanted can only lie further
        // right. That holds only if `want` has the same nine numbers as the grid; otherwise the
        // search runs past the end. From 1 to 9 in order, {1, 9, 3, 6, 5, 4, 8, 2, 7} takes four
        // swaps: cells 1 and 8, 3 and 5, 6 and 7, then 7 and 8.
        for (int cell = 0; cell < TC_Game0_MND_HRB::kCells; ++cell) {
            std::vector<int> now = Numbers();
            if (now[cell] == want[cell]) continue;
            int from = cell + 1;
            while (now[from] != want[cell]) ++from;
            ASSERT_TRUE(TapCell(cell));
            ASSERT_TRUE(TapCell(from));
        }
    }
    bool SouvenirShown() { return ShownAt(kPanel + "souvenir_1/main"); }
    float PillarY() const { return grid_->img_Zhuzi->GetNode()->LocalPosition().y; }

    TC_Game0_MND_HRB* grid_ = nullptr;
};

TEST_F(NumberGridTest, TheFirstDoorTapOpensTheDoorAndTheSecondThePanel) {
    Load();
    auto* door = Get<AT_Task1_OpenDoor_HRB>("HRB_MoFangMen");
    ASSERT_TRUE(door);
    Tap("HRB_MoFangMen");
    StepSeconds(0.4);
    EXPECT_EQ(door->element->SprteR()->sprite, door->sprite_Open);
    EXPECT_FALSE(ShownAt(kPanel + "zhuzi"));
    OpenPanel();
}

TEST_F(NumberGridTest, TheStartLiftsThePillarOnAGridOfOneToNineWithNoLineRight) {
    Load();
    OpenPanel();
    EXPECT_FALSE(TapCell(0)) << "the grid waits under the pillar";
    ASSERT_TRUE(PressAt(kPanel + "zhuzi"));
    EXPECT_FALSE(grid_->img_Zhuzi->RaycastTarget()) << "the pillar takes no more taps";
    // 3.4 and 0.8 seconds add up to the 4.2 that Start waits, with a look at the tiles in between.
    StepSeconds(3.4);
    EXPECT_FALSE(TapCell(0)) << "the tiles fade in first";
    StepSeconds(0.8);
    EXPECT_NEAR(PillarY(), TC_Game0_MND_HRB::kPillarDownY, 0.01);
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // In counting order the left line sums to 12, the right to 18, the top to 6 and the bottom to
    // 24, so no target is met by chance.
    EXPECT_EQ(grid_->Judge(), 0);
    EXPECT_EQ(Glows(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_FALSE(ShownAt(kPanel + "result"));
}

TEST_F(NumberGridTest, TwoTapsOnOneTileOnlySelectAndUnselectIt) {
    Load();
    OpenPanel();
    Start();
    TapCell(4);
    EXPECT_FLOAT_EQ(grid_->zis[4]->GetNode()->LocalScale().x, 1.1f);
    TapCell(4);
    EXPECT_FLOAT_EQ(grid_->zis[4]->GetNode()->LocalScale().x, 1.0f);
    // Nothing is selected any more, so this tap begins a new pair and the next one swaps 1 and 9.
    TapCell(0);
    TapCell(8);
    EXPECT_EQ(Numbers(), (std::vector<int>{9, 2, 3, 4, 5, 6, 7, 8, 1}));
    EXPECT_FLOAT_EQ(grid_->zis[0]->GetNode()->LocalScale().x, 1.0f);
}

TEST_F(NumberGridTest, EachLineGlowsWhileItsSumMeetsItsTarget) {
    Load();
    OpenPanel();
    Start();
    // Top row 1 + 9 + 3 = 13 only.
    LayOut({1, 9, 3, 4, 5, 2, 7, 6, 8});
    EXPECT_EQ(Glows(), (std::vector<bool>{false, false, true, false}));
    // Left 1 + 6 + 8 = 15 and right 3 + 4 + 7 = 14 too; bottom 8 + 5 + 7 is not 17.
    LayOut({1, 9, 3, 6, 2, 4, 8, 5, 7});
    EXPECT_EQ(Glows(), (std::vector<bool>{true, true, true, false}));
    // Three lines of four are not enough: the bottom 8 + 5 + 7 gives 20.
    EXPECT_FALSE(grid_->IsSolved());
}

TEST_F(NumberGridTest, TheSolveTakesTheGridAwayAndShowsTheSouvenir) {
    Load();
    OpenPanel();
    Start();
    // Left 1 + 6 + 8 = 15, right 3 + 4 + 7 = 14, top 1 + 9 + 3 = 13 and bottom 8 + 2 + 7 = 17. The
    // last swap of LayOut is the one that solves the grid.
    LayOut({1, 9, 3, 6, 5, 4, 8, 2, 7});
    ASSERT_TRUE(grid_->IsSolved());
    EXPECT_TRUE(log_.Contains("结束"));
    EXPECT_EQ(Glows(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_FALSE(TapCell(0));
    StepSeconds(1.1);
    EXPECT_TRUE(ShownAt(kPanel + "result"));
    EXPECT_FALSE(SouvenirShown());
    StepSeconds(1.1);
    EXPECT_NEAR(PillarY(), TC_Game0_MND_HRB::kPillarResultY, 0.01);
    ASSERT_TRUE(SouvenirShown());
    Tap(kPanel + "souvenir_1");
    EXPECT_TRUE(Taken(1));
}

TEST_F(NumberGridTest, AWatchedAdLaysTheAnswer) {
    Load();
    OpenPanel();
    Start();
    // One tile is left selected on purpose: the answer has to be laid correctly over a half-made
    // swap.
    TapCell(2);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return grid_->IsSolved(); }, 2));
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 9, 3, 6, 5, 4, 8, 2, 7}));
    StepSeconds(2.2);
    EXPECT_TRUE(SouvenirShown());
}

TEST_F(NumberGridTest, AFailedAdChangesNothing) {
    Load();
    OpenPanel();
    Start();
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    // Gives the failed ad time to report before the grid is found unchanged.
    StepSeconds(1);
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));
    EXPECT_FALSE(grid_->IsSolved());
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(NumberGridTest, AfterTheSouvenirWasTakenTheStartOnlyShowsTheToast) {
    Load({1});
    OpenPanel();
    const float y = PillarY();
    ASSERT_TRUE(PressAt(kPanel + "zhuzi"));
    StepSeconds(2);
    // Shown() gives an empty string when there is no toast, so an empty expected text would match
    // without one.
    ASSERT_FALSE(hrbtoast::Text(TC_Game0_MND_HRB::kFinishedTextID).empty());
    EXPECT_EQ(hrbtoast::Shown(), hrbtoast::Text(TC_Game0_MND_HRB::kFinishedTextID));
    StepSeconds(2);
    EXPECT_FALSE(grid_->IsStarted());
    EXPECT_FLOAT_EQ(PillarY(), y);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

}  // namespace
