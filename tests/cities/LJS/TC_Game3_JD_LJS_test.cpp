/*
 * Plays the beam puzzle of slot 9 on the shipped scene: taps turn four beams, the right set of
 * directions wins, and the win opens an elixir whose souvenir can then be taken. BeamsTest
 * supplies the steps in the order they need, Visit, Open, then Turn, and reads the result from the
 * nodes that are switched on as well as from the panel's counters. The tests cover the turning
 * itself, solving by hand, solving by a watched ad and a visit after the slot was finished.
 */
#include "cities/LJS/TC_Game3_JD_LJS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/LJS/LJSSwapFixture.h"

namespace {

using engine::AdResult;
using ljsswaps::LJSSwapTest;

const std::string kPanel = "TC_Game3_JD_LJS";
const std::string kMain = kPanel + "/main/";

std::string Beam(int k) {
    return kMain + "beam_" + std::to_string(k);
}

class BeamsTest : public LJSSwapTest {
protected:
    void Visit(std::initializer_list<int> finished = {}) {
        Load(finished);
        panel_ = Get<TC_Game3_JD_LJS>(kPanel);
        task_ = Get<AT_TaskBase>("task_9");
        ASSERT_TRUE(panel_ && task_);
    }
    void Open() {
        Tap("LJS_JinDan");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "/main"));
    }
    // Stops at the first press a beam refuses, so it must not be used to turn solved beams. Zero
    // times presses nothing.
    void Turn(int k, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(PressAt(Beam(k))) << "beam " << k;
    }
    // The directions shown by beam k, as indices.
    std::vector<int> Shown(int k) {
        std::vector<int> out;
        for (size_t d = 0; d < panel_->guangxian[k].size(); ++d)
            if (panel_->guangxian[k][d]->ActiveSelf()) out.push_back(static_cast<int>(d));
        return out;
    }
    // The two nodes have to be opposite: kai_bi[0] on and kai_bi[1] off. Both on, or both off,
    // does not count as open.
    bool ElixirOpen() {
        return panel_->kai_bi[0]->ActiveSelf() && !panel_->kai_bi[1]->ActiveSelf();
    }
    // Compares whole lists, so a beam showing two directions at once, or none, fails even if the
    // right one is among them.
    bool ShowsSolution() {
        for (int k = 0; k < 4; ++k)
            if (Shown(k) != std::vector<int>{TC_Game3_JD_LJS::kSolution[k]}) return false;
        return true;
    }

    TC_Game3_JD_LJS* panel_ = nullptr;
    AT_TaskBase* task_ = nullptr;
};

TEST_F(BeamsTest, EachTapTurnsABeamToItsNextDirection) {
    struct Case {
        int beam, taps, shown;
    };
    // Beam 1 has three directions, the others four; each wraps to 0.
    const std::vector<Case> cases = {{0, 1, 1}, {0, 4, 0}, {0, 5, 1}, {1, 2, 2},
                                     {1, 3, 0}, {2, 3, 3}, {2, 4, 0}, {3, 6, 2}};
    Visit();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE("beam " + std::to_string(c.beam) + " x" + std::to_string(c.taps));
        // The expected direction is counted from the beam's taps so far, which holds whether
        // clickTimes goes on growing or starts again at 0.
        const int before = panel_->clickTimes[c.beam];
        Turn(c.beam, c.taps);
        const int count = TC_Game3_JD_LJS::DirectionCount(c.beam);
        EXPECT_EQ(Shown(c.beam), std::vector<int>{(before + c.shown) % count});
        // Beam 3 after 6 taps shows 6 % 4 = 2 and needs 2 more. A beam already at 0 gets none,
        // thanks to the outer remainder. Going back to 0 also keeps the other beams at 0 while one
        // is tested, so the solution never comes up and the beams keep answering.
        Turn(c.beam, (count - (before + c.shown) % count) % count);  // back to 0
        EXPECT_EQ(Shown(c.beam), std::vector<int>{0});
    }
}

TEST_F(BeamsTest, TheTapThatCompletesTheSolutionWinsWhicheverBeamItTurns) {
    // (beam, taps) in order; the last pair completes the solution.
    const std::vector<std::vector<std::pair<int, int>>> orders = {
        {{0, 3}, {2, 1}, {3, 3}, {1, 1}},
        {{1, 1}, {3, 1}, {0, 3}, {2, 1}, {3, 2}},
    };
    for (const auto& order : orders) {
        Visit();
        Open();
        for (size_t i = 0; i < order.size(); ++i) {
            // The first tap of a pair is checked here and the remaining second - 1 follow. In the
            // second order beam 3 is turned in two parts, 1 + 2 = 3, so the winning tap falls on a
            // beam that was touched before.
            EXPECT_TRUE(PressAt(Beam(order[i].first)));
            Turn(order[i].first, order[i].second - 1);
        }
        EXPECT_TRUE(ShowsSolution());
        EXPECT_FALSE(PressAt(Beam(0))) << "the beams stop answering";
        EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
        EXPECT_FALSE(Success()->IsOpen()) << "the pop-up follows 0.2 s later";
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 0.5));
        EXPECT_FALSE(ElixirOpen());
        ASSERT_TRUE(StepUntil([&] { return ElixirOpen(); }, 4));
        StepSeconds(0.3);
        ASSERT_TRUE(TakeSouvenir(*task_));
        EXPECT_TRUE(task_->isTaskGet);
    }
}

TEST_F(BeamsTest, TheSkipShowsAtEveryOpeningUntilSolvedAndSolves) {
    Visit();
    Open();
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    // Closing and reopening before any ad was watched shows that the skip is offered again and not
    // just once.
    panel_->CloseWindow();
    StepSeconds(0.5);
    Open();
    ASSERT_TRUE(ShownAt(kMain + "btn_Skip"));
    NextAd(AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_TRUE(ShowsSolution());
    EXPECT_FALSE(PressAt(Beam(2)));
    ASSERT_TRUE(StepUntil([&] { return ElixirOpen(); }, 4));
    // Closed before the souvenir is taken: it waits in the panel, and the
    // solved beams offer no skip.
    panel_->CloseWindow();
    StepSeconds(0.5);
    Open();
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(TakeSouvenir(*task_));
}

TEST_F(BeamsTest, AFinishedSlotOpensOnTheSolvedBeamsAndTheOpenElixir) {
    Visit({9});
    Open();
    EXPECT_TRUE(ShowsSolution());
    EXPECT_TRUE(ElixirOpen());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(PressAt(Beam(1)));
    // The souvenir was taken when the slot was finished, so the open elixir has nothing more to
    // give.
    EXPECT_FALSE(TakeSouvenir(*task_));
}

}  // namespace
