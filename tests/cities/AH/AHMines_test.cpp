// Anhui's mine grid (slot 11): the neighbour counts of the hexagonal
// packing, a win by taps that reveals slot 13's trigger and holds the panel
// until the souvenir is taken (a full bar's refusal releases it), a loss
// given up for the visit, and a replay on a later visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/AH/AT_TaskBase_TWWYJ_AH.h"
#include "cities/AH/AT_TaskBase_TWWYJ_Chip_AH.h"
#include "cities/AH/TC_Game11_TWWYJ_AH.h"
#include "level/bar/PassCollectBox.h"
#include "tests/cities/AH/AHSceneFixture.h"

namespace {

using Mines = AT_TaskBase_TWWYJ_AH;
const std::string kPanel = "TC_Game11_TWWYJ_AH";

TEST(AHMineCounts, NeighboursFollowTheHexagonalRows) {
    struct Case {
        int id;
        std::vector<int> near;
    };
    // The sixteen chips lie in rows of 3, 4, 5 and 4: ids 0-2, 3-6, 7-11 and 12-15. A chip touches
    // its neighbours in the row and up to two in each row beside it, so the inner chip 4 has six
    // (3 and 5, 0 and 1, 8 and 9) and the corner chip 0 only three.
    const Case cases[] = {
        {0, {1, 3, 4}},
        {2, {1, 5, 6}},
        {4, {3, 5, 0, 1, 8, 9}},
        {7, {3, 8, 12}},
        {9, {4, 5, 8, 10, 13, 14}},
        {11, {6, 10, 15}},
        {12, {7, 8, 13}},
        {15, {10, 11, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<int> got = Mines::Neighbours(c.id);
        // Both lists are sorted because only the set of neighbours matters, not the order in which
        // they are found.
        std::sort(got.begin(), got.end());
        std::vector<int> want = c.near;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
    const std::vector<int> mines{0, 1, 2, 3};
    // Chip 4 touches 0, 1 and 3 but not 2, hence three mines; chip 7 touches only 3, and chip 15
    // none.
    EXPECT_EQ(Mines::CountIn(Mines::Neighbours(4), mines), 3);
    EXPECT_EQ(Mines::CountIn(Mines::Neighbours(7), mines), 1);
    EXPECT_EQ(Mines::CountIn(Mines::Neighbours(15), mines), 0);
}

class AHMines : public ahscene::AHSceneTest {
protected:
    Mines* Task() { return TaskAt<Mines>(11); }
    TC_Game11_TWWYJ_AH* Panel() { return PanelOf<TC_Game11_TWWYJ_AH>(kPanel); }
    // Returns whether the press got through, so a false result is how the tests see an opened or
    // locked chip.
    bool Chip(int id) { return Press(kPanel, "grid/chip_" + std::to_string(id)); }

    // Opens the grid over mines 0 to 3.
    void Open() {
        ASSERT_TRUE(TapOn("hill_11"));
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kPanel));
        // Replaces the grid once the panel is open. With mines at 0 to 3, the twelve chips 4 to 15
        // are safe and every count is known in advance.
        Task()->InitGameWith({0, 1, 2, 3});
    }
    // Needs the grid laid by Open, since it taps 4 to 15 as the safe chips. It returns once the
    // success popup has closed by itself.
    void WinByTaps() {
        for (int id = 4; id < 16; ++id) ASSERT_TRUE(Chip(id)) << id;
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
        ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
        StepSeconds(0.5);
    }
};

TEST_F(AHMines, TwelveSafeTapsWinTheSouvenirHeldInTheOpenPanel) {
    Visit();
    Open();
    ASSERT_TRUE(Chip(4));
    EXPECT_EQ(Get<AT_TaskBase_TWWYJ_Chip_AH>(PanelPath(kPanel) + "/main/grid/chip_4")->boomNumber,
              3);
    EXPECT_FALSE(Chip(4)) << "an opened chip takes no more taps";
    for (int id = 5; id < 16; ++id) ASSERT_TRUE(Chip(id)) << id;
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt("table_13/main/content")) << "slot 13's trigger revealed";
    EXPECT_TRUE(BoxOn("table_13"));
    EXPECT_TRUE(PanelOpen(kPanel));
    EXPECT_TRUE(Panel()->IsCloseLocked());
    EXPECT_FALSE(ShownAt(PanelPath(kPanel) + "/main/btn_Close"));
    ASSERT_TRUE(TakeSouvenir(*Task()));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(11));
    EXPECT_FALSE(Panel()->IsCloseLocked());
    EXPECT_TRUE(ShownAt(PanelPath(kPanel) + "/main/btn_Close"));
    EXPECT_FALSE(BoxOn("hill_11")) << "the grid is done for the visit";
}

TEST_F(AHMines, AFullBarsRefusalLetsThePlayerLeaveAndTheSouvenirWaits) {
    Visit();
    Open();
    WinByTaps();
    FillBar();
    // The tap itself lands, so this is true even though the full bar refuses the souvenir;
    // isTaskGet below tells whether it was really taken.
    ASSERT_TRUE(TakeSouvenir(*Task()));
    StepSeconds(0.5);
    EXPECT_FALSE(Task()->isTaskGet);
    EXPECT_FALSE(Panel()->IsCloseLocked()) << "the player may leave to free a slot";
    EXPECT_TRUE(ShownAt(PanelPath(kPanel) + "/main/btn_Close"));
    EXPECT_TRUE(BoxOn("hill_11")) << "the trigger stays until the souvenir is taken";
    // Frees every slot of the bar, skipping handles that no longer point to an item, so that the
    // second try has room.
    for (auto& h : LevelSceneMananger::CurrentCollectBox()->items)
        if (PassCollectItem* slot = h.Get()) slot->isCanUse = true;
    ASSERT_TRUE(TakeSouvenir(*Task()));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(11));
    EXPECT_FALSE(BoxOn("hill_11"));
}

TEST_F(AHMines, AMineGivenUpLocksTheGridForTheVisitWithoutFailing) {
    Visit();
    Open();
    ASSERT_TRUE(Chip(5));
    // Chip 5 is safe and chip 2 is a mine, so the loss comes in the middle of a run and not on the
    // first tap.
    ASSERT_TRUE(Chip(2));
    EXPECT_TRUE(ShownAt(PanelPath(kPanel) + "/main/grid/chip_2/mine"));
    CloseFailureSaying(Mines::kFailText, Mines::kAgainText);
    AnswerAgain(false);
    // haveWin is true after a loss given up as well, so read it as the grid being done for this
    // visit, not as a win. The trigger of slot 13, checked at the end, stays hidden.
    EXPECT_TRUE(Task()->haveWin);
    EXPECT_FALSE(Chip(6)) << "locked";
    EXPECT_FALSE(FailReported(11));
    Panel()->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(TapOn("hill_11"));
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt(PanelPath(kPanel) + "/main/btn_Skip"));
    EXPECT_FALSE(ShownAt("table_13/main/content"));
}

TEST_F(AHMines, ARetryDrawsANewGrid) {
    Visit();
    Open();
    ASSERT_TRUE(Chip(0));
    CloseFailureSaying(Mines::kFailText, Mines::kAgainText);
    AnswerAgain(true);
    // The new mines are drawn at random, so only their number can be checked. Chip 0, a mine
    // before, must be closed again and take taps, whatever it holds now.
    EXPECT_EQ(Task()->boomList.size(), 4u);
    EXPECT_EQ(Task()->rightTimes, 0);
    EXPECT_FALSE(ShownAt(PanelPath(kPanel) + "/main/grid/chip_0/mine"));
    EXPECT_TRUE(
        Get<AT_TaskBase_TWWYJ_Chip_AH>(PanelPath(kPanel) + "/main/grid/chip_0")->IsOpenForTaps());
}

TEST_F(AHMines, ALaterWinClosesThePanelAndRevealsTheTriggerWithoutASouvenir) {
    // Slot 11's souvenir was taken on an earlier visit, so there is nothing to hold the panel open
    // for and it closes after the win. The trigger is still revealed, as that depends on this
    // visit's win.
    Visit({11});
    Open();
    WinByTaps();
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_TRUE(BoxOn("table_13"));
    EXPECT_FALSE(ShownAt(PanelPath(kPanel) + "/main/souvenir_11/main"));
    EXPECT_FALSE(BoxOn("hill_11"));
}

TEST_F(AHMines, ASkipShowsEverySafeCountAndWins) {
    Visit();
    Open();
    StepSeconds(0.5);
    // The ad's outcome is set before the press because the skip depends on a completed ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(PanelPath(kPanel) + "/main/btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_TRUE(ShownAt(PanelPath(kPanel) + "/main/grid/chip_4/number"));
    EXPECT_FALSE(ShownAt(PanelPath(kPanel) + "/main/grid/chip_0/number")) << "mines stay closed";
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
    StepSeconds(0.5);
    EXPECT_TRUE(BoxOn("table_13"));
}

}  // namespace
