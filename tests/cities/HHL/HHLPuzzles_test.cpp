// The Yellow Crane tower's puzzles: the poster's numbers and the chest's
// code, the still symbol's rounds, the stones' one-try lock and the rings;
// the panels that hold their souvenir refuse to close until it is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/HHL/AT_0_HHL.h"
#include "cities/HHL/AT_1_HHL.h"
#include "cities/HHL/AT_3_HHL.h"
#include "cities/HHL/AT_5_HHL.h"
#include "cities/HHL/Game0_AT0_HHL.h"
#include "cities/HHL/Game1_AT1_HHL.h"
#include "cities/HHL/Game1_CirclePanel_HHL.h"
#include "cities/HHL/Game1_TurnCicle_HHl.h"
#include "cities/HHL/Game3_AT3_HHL.h"
#include "cities/HHL/Game3_Symbol_HHL.h"
#include "cities/HHL/Game6_BaoXiang_AT5_HHL.h"
#include "engine/ui/UiGroup.h"
#include "tests/cities/HHL/HHLSceneFixture.h"

namespace {

// Trial division up to the square root. For 49 the loop still tries 7, as 7 * 7 <= 49, and finds
// the divisor. Values below 2 skip the loop and are turned down by the last line.
bool Prime(int n) {
    for (int i = 2; i * i <= n; ++i)
        if (n % i == 0) return false;
    return n > 1;
}

class HHLPuzzlesTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
};

TEST_F(HHLPuzzlesTest, ThePosterHoldsOneSmallPrimeOneLargeAndFourComposites) {
    auto* task = Get<AT_5_HHL>(TaskPath(5));
    // The draw is random, so the rules are checked over 40 draws; the trace names the draw that
    // broke one.
    for (int draw = 0; draw < 40; ++draw) {
        SCOPED_TRACE(draw);
        task->RandomNum();
        const std::vector<int>& nums = task->showNums;
        ASSERT_EQ(nums.size(), 6u);
        std::vector<int> primes;
        for (int n : nums) {
            EXPECT_TRUE(n >= 10 && n <= 99) << n;
            // Collected in poster order, which is what lets the first and second prime be compared
            // with the left and right number below.
            if (Prime(n)) primes.push_back(n);
        }
        ASSERT_EQ(primes.size(), 2u);
        EXPECT_EQ(primes[0], task->rightNumL) << "the first prime on the poster leads";
        EXPECT_EQ(primes[1], task->rightNumR);
        // Either prime may come first on the poster, so the two are put in order by size before
        // their ranges are checked.
        const int small = std::min(primes[0], primes[1]), large = std::max(primes[0], primes[1]);
        EXPECT_TRUE(small >= 11 && small <= 43);
        EXPECT_TRUE(large >= 47 && large <= 97);
        std::vector<int> sorted = nums;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy brings equal numbers side by side, so adjacent_find reaches the end only
        // when no number is repeated.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "none twice";
    }
}

TEST_F(HHLPuzzlesTest, TheChestOpensOnThePrimesInEitherOrder) {
    auto* task = Get<AT_5_HHL>(TaskPath(5));
    auto* lock = PanelOf<Game6_BaoXiang_AT5_HHL>("Game6_BaoXiang_AT5_HHL");
    // A poster of 20, 53, 14, 11, 99, 36.
    task->rightNumL = 53;
    // Both numbers are fixed before the chest is tapped, so the code does not depend on the draw:
    // 53 and 11 give the digits 5, 3, 1, 1.
    task->rightNumR = 11;
    ASSERT_TRUE(TapOn("chest_5"));
    StepSeconds(0.5);
    ASSERT_TRUE(lock->IsOpen());
    EXPECT_EQ(lock->rightNums, (std::array<int, 4>{5, 3, 1, 1}));
    // Each tap adds one to the digit, and after 9 comes 0, so the digit is back at its start for
    // the taps that follow.
    for (int t = 0; t < 10; ++t) lock->OnCLickNum(0);
    EXPECT_EQ(lock->nowNums[0], 0) << "ten taps come round";
    // 1 1 5 3: the two numbers swapped open it too, on the tap that ends it.
    for (int k : {0, 1, 2, 2, 2, 2, 2, 3, 3}) lock->OnCLickNum(k);
    // The digits now read 1 1 5 2, one short on the last.
    EXPECT_FALSE(Success()->IsOpen());
    lock->OnCLickNum(3);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    // TakeSouvenir is tried again on each step, as the souvenir can be taken only some time after
    // the success panel opens.
    ASSERT_TRUE(StepUntil([&] { return TakeSouvenir(*task); }, 6));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(5));
    EXPECT_TRUE(ShownAt("xz_DK"));
    EXPECT_FALSE(ShownAt("xz_GB"));
}

TEST_F(HHLPuzzlesTest, EachRoundHasOneStillSymbolAndAWrongTapLoses) {
    auto* game = PanelOf<Game3_AT3_HHL>("Game3_AT3_HHL");
    // The 3 s cover the task's own delay before it opens the panel.
    Ask(3, 3);
    ASSERT_TRUE(game->IsOpen()) << "opened by the task 2.5 s after it was given";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Each round has its own number of symbols, so only the first n are looked at.
        const int n = game->turnCount[round];
        int still = 0;
        for (int i = 0; i < n; ++i) still += game->At(i)->IsStill() ? 1 : 0;
        EXPECT_EQ(still, 1);
        EXPECT_TRUE(game->At(game->rightIndex)->IsStill());
        StepSeconds(0.6);  // faded in
        if (round == 1) {
            // The neighbour of the right symbol, wrapping at the end: with n symbols and the right
            // one at n - 1, index 0 is tapped. It is a wrong answer as long as n is above 1.
            game->OnClick((game->rightIndex + 1) % n);
            game->OnClick(game->rightIndex);  // a second tap counts for nothing
            EXPECT_EQ(CloseFailure(), Text(3113));
            AnswerAgain(true);
            // The loss came in the round with index 1, yet the retry starts the whole game over
            // and does not replay the missed round.
            EXPECT_EQ(game->nowTurn, 0) << "back to round 1";
            return;
        }
        // No time is stepped between this click and the checks at the top of the loop, so the next
        // round must be laid out within the click itself.
        game->OnClick(game->rightIndex);
    }
}

TEST_F(HHLPuzzlesTest, TheStonesLockTakesOneConfirmAndHoldsItsSouvenir) {
    auto* panel = PanelOf<Game0_AT0_HHL>("Game0_AT0_HHL");
    auto* task = Get<AT_0_HHL>(TaskPath(0));
    ASSERT_TRUE(TapOn("stele_0"));
    StepSeconds(0.5);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_FALSE(ShownAt(PanelPath("Game0_AT0_HHL") + "/main/lock"));
    panel->Z_ClickIndex(1);
    // The lock is hidden until the task is given, and a direct call to turn a stone must be
    // ignored as well.
    EXPECT_EQ(panel->chooseIndex[1], 0) << "no turn before the task";
    Ask(PanelPath("Game0_AT0_HHL") + "/main/giver_0");
    EXPECT_TRUE(ShownAt(PanelPath("Game0_AT0_HHL") + "/main/lock"));
    // The values run from 0 to 7, so the eighth turn leads back to 0.
    for (int t = 0; t < 8; ++t) panel->Z_ClickIndex(0);
    EXPECT_EQ(panel->chooseIndex[0], 0) << "eight turns come round";
    // Stone 0 is left at 0 by the full round above, so the win depends on its right value being 0;
    // the others start at 0 and need as many turns as their right value.
    for (int k = 1; k < 4; ++k)
        for (int t = 0; t < panel->rightIndex[k]; ++t) panel->Z_ClickIndex(k);
    panel->Z_Sure();
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 5));
    EXPECT_TRUE(ShownAt(PanelPath("Game0_AT0_HHL") + "/main/baoxiangkai"));
    panel->CloseWindow();
    // The wait gives the refused close time to show its toast in full before the text is compared.
    StepSeconds(1.2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Toast(), Text(3108));
    EXPECT_TRUE(TakeReward(PanelPath("Game0_AT0_HHL") + "/main/giver_0", *task));
    panel->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(HHLPuzzlesTest, AWrongCodeFailsTheStonesTaskAtOnce) {
    ASSERT_TRUE(TapOn("stele_0"));
    StepSeconds(0.5);
    Ask(PanelPath("Game0_AT0_HHL") + "/main/giver_0");
    // Confirmed with no stone turned; the starting position is not the right code.
    PanelOf<Game0_AT0_HHL>("Game0_AT0_HHL")->Z_Sure();
    EXPECT_EQ(CloseFailure(2, kNoRetry), Text(3110));
    EXPECT_TRUE(FailReported(0));
    EXPECT_FALSE(Again()->IsOpen()) << "no retry";
}

TEST_F(HHLPuzzlesTest, TheRingsWinOnTheirRightStepsAndHoldTheirSouvenir) {
    auto* panel = PanelOf<Game1_AT1_HHL>("Game1_AT1_HHL");
    auto* task = Get<AT_1_HHL>(TaskPath(1));
    ASSERT_TRUE(TapOn("tower_1"));
    StepSeconds(0.5);
    Ask(PanelPath("Game1_AT1_HHL") + "/main/giver_1");
    // The rings sit in a window inside the panel, reached by this button once the task is given.
    ASSERT_TRUE(PressIn("Game1_AT1_HHL", "btn_Rings"));
    StepSeconds(0.3);
    Game1_CirclePanel_HHL* rings = panel->circlePanel.Get();
    ASSERT_TRUE(ShownAt(PanelPath("Game1_AT1_HHL") + "/main/window/main"));
    // The second click in each pass must be lost. If it counted, tap(0, 2) would move the ring
    // four steps instead of two. The 0.25 s let the turn finish before the next pass.
    auto tap = [&](int k, int times) {
        for (int t = 0; t < times; ++t) {
            rings->points[k]->Z_OnClick();
            rings->points[k]->Z_OnClick();  // during the turn: nothing
            StepSeconds(0.25);
        }
    };
    tap(0, 2);
    tap(1, 5);
    tap(2, 4);
    // The rings stand at 2, 5 and 4 steps; the win needs 2, 5 and 5, so one more step on the last
    // ring completes it.
    EXPECT_FALSE(rings->IsSuc());
    tap(2, 1);
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 5));
    EXPECT_FALSE(rings->points[0]->isCanCLick) << "no turns after the win";
    panel->CloseWindow();
    StepSeconds(1.2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(Toast(), Text(3108));
    EXPECT_TRUE(TakeReward(PanelPath("Game1_AT1_HHL") + "/main/giver_1", *task));
}

TEST_F(HHLPuzzlesTest, TheRingsTimeOutShowsItsReasonEvenWithTheWindowClosed) {
    ASSERT_TRUE(TapOn("tower_1"));
    StepSeconds(0.5);
    Ask(PanelPath("Game1_AT1_HHL") + "/main/giver_1");
    // The time-out is called directly instead of stepping the clock, while the rings window has
    // not been opened.
    Get<AT_1_HHL>(TaskPath(1))->TaskTimeOut();
    EXPECT_EQ(CloseFailure(2, kNoRetry), Text(3111));
    // Holds either when the button cannot be pressed or when pressing it does not bring up the
    // window.
    EXPECT_FALSE(PressIn("Game1_AT1_HHL", "btn_Rings") &&
                 ShownAt(PanelPath("Game1_AT1_HHL") + "/main/window/main"));
}

}  // namespace
