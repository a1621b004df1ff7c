/*
 * Plays a six by six window puzzle through the game scene and compares the board held in on_off
 * with the lit windows on screen. Open loads the scene, gives task 4 and taps the building; the
 * tests then tap windows, the close button or the skip button. The task has to be given before
 * that tap, since the building does not answer earlier. The timed steps let a closing or an
 * opening run on before the next check.
 */
#include "cities/BJ/TC_Game4_SYRTG_BJ.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/cities/BJ/BJWorkshopFixture.h"

namespace {

using bjworkshop::kBuilding;
using bjworkshop::kWindows;
using Board = TC_Game4_SYRTG_BJ::Board;

int LitCount(const Board& b) {
    int n = 0;
    for (const auto& row : b)
        for (bool lit : row) n += lit;
    return n;
}

class LightsTest : public bjworkshop::WorkshopTest {
protected:
    void Open() {
        Load();
        Give("task_4");
        ASSERT_TRUE(TapShown(kBuilding));
        ASSERT_TRUE(ShownAt(kWindows + "front"));
    }
    // The result counts as much as the tap: false means the window did not take it, which is how
    // the tests see that a finished front is shut.
    bool Press(int r, int c) {
        return PressAt(kWindows + "front/window_" + std::to_string(r) + "_" + std::to_string(c));
    }
    bool LitShown(int r, int c) {
        return ShownAt(kWindows + "front/window_" + std::to_string(r) + "_" + std::to_string(c) +
                       "/lit");
    }
};

TEST_F(LightsTest, TheBuildingAnswersOnlyOnceGivenAndNotWhileTheGameIsOpen) {
    Load();
    EXPECT_FALSE(BoxOn(kBuilding)) << "before the task is given";
    Give("task_4");
    EXPECT_TRUE(BoxOn(kBuilding));
    ASSERT_TRUE(TapShown(kBuilding));
    EXPECT_TRUE(windows_->isInOpen);
    EXPECT_FALSE(BoxOn(kBuilding));
    ASSERT_TRUE(PressAt(kWindows + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_TRUE(BoxOn(kBuilding));
}

TEST_F(LightsTest, ATapFlipsItsRowAndColumnOnce) {
    Open();
    EXPECT_EQ(windows_->on_off, TC_Game4_SYRTG_BJ::kStart);
    EXPECT_EQ(LitCount(windows_->on_off), 20);
    EXPECT_EQ(LitShown(0, 2), true);
    EXPECT_EQ(LitShown(0, 0), false);
    struct Case {
        std::string numstr;
        std::pair<int, int> cell;  // the cross it flips
    };
    // A side of the name that holds no number counts as 0, so "x.3" acts on row 0, column 3 and
    // "4." on row 4, column 0.
    for (const Case& c : std::vector<Case>{{"2.3", {2, 3}}, {"x.3", {0, 3}}, {"4.", {4, 0}}}) {
        SCOPED_TRACE(c.numstr);
        const Board before = windows_->on_off;
        windows_->Z_ClickWindow(c.numstr);
        int changed = 0;
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < 6; ++k) {
                const bool flipped = windows_->on_off[r][k] != before[r][k];
                changed += flipped;
                EXPECT_EQ(flipped, r == c.cell.first || k == c.cell.second) << r << "," << k;
                EXPECT_EQ(LitShown(r, k), windows_->on_off[r][k]) << r << "," << k;
            }
        // The row and the column share the tapped window, so a cross covers 6 + 6 - 1 = 11
        // windows.
        EXPECT_EQ(changed, 11);
        windows_->Z_ClickWindow(c.numstr);
        EXPECT_EQ(windows_->on_off, before) << "a second tap undoes it";
    }
    // The eleven windows of one window's cross flip that window alone.
    const Board before = windows_->on_off;
    // Window 3,1 is flipped by all eleven taps, an odd number. The others in row 3 or column 1 are
    // flipped six times and the rest twice, for example 0,0 by the taps on 3,0 and 0,1, so they
    // end as they began.
    for (int k = 0; k < 6; ++k) Press(3, k);
    for (int k = 0; k < 6; ++k)
        if (k != 3) Press(k, 1);
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(windows_->on_off[r][k] != before[r][k], r == 3 && k == 1) << r << "," << k;
}

TEST_F(LightsTest, FourTapsLightTheFrontAndCompleteTheTask) {
    Open();
    ASSERT_TRUE(PressAt(kWindows + "btn_Close"));
    StepSeconds(0.5);
    ASSERT_TRUE(TapShown(kBuilding));
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kWindows + "btn_Skip")) << "shown again 0.35 s after a reopening";
    // The order of the taps is free, because two flips of a window cancel. Together the four
    // crosses flip 16 windows an odd number of times, which are the 36 - 20 dark ones of kStart.
    for (auto [r, c] : std::vector<std::pair<int, int>>{{0, 0}, {0, 4}, {1, 1}, {5, 0}})
        ASSERT_TRUE(Press(r, c));
    EXPECT_TRUE(windows_->JudgeResult());
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(Press(2, 2)) << "a lit front takes no taps";
    AfterWin();
    EXPECT_FALSE(ShownAt(kWindows));
    EXPECT_FALSE(ShownAt(kBuilding + "/main/content"));
    EXPECT_TRUE(lights_->IsTaskOver());
    Tap("task_4/giver_4");
    StepSeconds(1.5);
    Tap("souvenir_4");
    StepSeconds(1.5);
    EXPECT_TRUE(lights_->isTaskGet) << "the giver holds the souvenir";
}

TEST_F(LightsTest, ATimeOutClosesTheOpenGameAndHidesTheBuilding) {
    Open();
    lights_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(windows_->isInOpen);
    EXPECT_FALSE(ShownAt(kWindows));
    EXPECT_FALSE(ShownAt(kBuilding + "/main/content"));
}

TEST_F(LightsTest, AWatchedSkipLightsEveryWindowAndCompletesTheTask) {
    Open();
    StepSeconds(0.4);
    // The ad's result is set before the press, because the press is what starts the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kWindows + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return windows_->isOver; }, 2));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) EXPECT_TRUE(LitShown(r, c)) << r << "," << c;
    EXPECT_FALSE(Press(0, 0));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    AfterWin();
    EXPECT_FALSE(ShownAt(kBuilding + "/main/content"));
    EXPECT_TRUE(lights_->IsTaskOver());
}

}  // namespace
