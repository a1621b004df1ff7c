/*
 * Plays a timed puzzle in which button presses push four rings outward until their counts, read
 * round the wheel, match a pattern. The task's giver unlocks an opener, the opener shows the
 * panel, and a match closes the panel and sends pieces flying whose landing ends the task. The
 * panel holds the counts and the clock, so closing it early pauses the game, while a retry resets
 * both.
 */
#include "cities/TWG/TC_Game1_CiZuan_TWG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TWG/AT_IssueTask_JZ_TWG.h"
#include "tests/cities/TWG/TWGPuzzleFixture.h"

namespace {

const std::string kPanel = "TC_Game1_CiZuan_TWG/main/";

class RingPuzzleTest : public twgpuzzle_test::TWGPuzzleTest {
protected:
    void SetUp() override {
        TWGPuzzleTest::SetUp();
        LoadTWG();
        task_ = Get<AT_IssueTask_JZ_TWG>("task_0");
        panel_ = Get<TC_Game1_CiZuan_TWG>("TC_Game1_CiZuan_TWG");
        ASSERT_TRUE(task_ && panel_);
        // The tests rely on this pattern: rings 0 to 3 need 1, 3, 2 and 4 presses.
        ASSERT_EQ(panel_->correctOrder, (std::vector<int>{1, 3, 2, 4}));
    }
    bool OpenerShown() { return BoxOn(TaskItem(0, 0)); }
    void Open() {
        Ask(TaskGiver(0));
        ASSERT_TRUE(OpenerShown());
        Tap(TaskItem(0, 0));
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "btns/btn_0"));
    }
    bool Press(int ring, int times = 1) {
        bool all = true;
        for (int k = 0; k < times; ++k)
            all = PressAt(kPanel + "btns/btn_" + std::to_string(ring)) && all;
        return all;
    }
    std::string Time() { return panel_->textTime->GetText(); }

    AT_IssueTask_JZ_TWG* task_ = nullptr;
    TC_Game1_CiZuan_TWG* panel_ = nullptr;
};

TEST_F(RingPuzzleTest, ThePatternIsReadRoundTheWheelFromTheFirstRingHoldingItsFirstValue) {
    struct Case {
        std::vector<int> order, counts;
        bool match;
        int start;
    };
    // In the first case ring 1 is the first to hold 1; reading on gives 2 at ring 2 and 3 at ring
    // 0. In the fourth, ring 0 is taken as the start and ring 1 breaks the match, although
    // starting at ring 1 would have read 1, 2, 3, 1. Without a ring holding the first value the
    // start is -1.
    const std::vector<Case> cases = {
        {{1, 2, 3}, {3, 1, 2}, true, 1},  // wraps from the last ring to ring 0
        {{1, 2, 3}, {1, 2, 3}, true, 0},
        {{1, 2, 3}, {2, 1, 3}, false, 1},
        {{1, 2, 3, 1}, {1, 1, 2, 3}, false, 0},  // only the first 1 is tried as the start
        {{4, 4}, {0, 0}, false, -1},
    };
    for (const Case& c : cases) {
        panel_->correctOrder = c.order;
        panel_->count = c.counts;
        EXPECT_EQ(panel_->isGameOver(), c.match) << ::testing::PrintToString(c.counts);
        EXPECT_EQ(panel_->startIndex, c.start) << ::testing::PrintToString(c.counts);
    }
}

TEST_F(RingPuzzleTest, MatchingThePatternClosesThePanelAndTheLandedPiecesCompleteTheTask) {
    EXPECT_FALSE(OpenerShown()) << "no way to the puzzle before the request";
    Open();
    EXPECT_EQ(Time(), "25");
    engine::Node* ring3 = At(kPanel + "wheel/spoke_3/ring_3");
    ASSERT_TRUE(ring3);
    const engine::Vec3 before = ring3->Position();
    // A ring stops at 4, so five presses move it four steps of 0.25, a distance of 1.
    Press(3, 5);
    EXPECT_EQ(panel_->count[3], 4) << "the fifth press does nothing";
    EXPECT_NEAR((ring3->Position() - before).Length(), 4 * 0.25f, 1e-3f);
    Press(0);
    Press(2, 2);
    EXPECT_FALSE(panel_->IsMatched());
    // The counts stand at {1, 0, 2, 4} before this, and three presses on ring 1 complete {1, 3, 2,
    // 4}.
    Press(1, 3);
    ASSERT_TRUE(panel_->IsMatched());
    EXPECT_EQ(panel_->startIndex, 0);
    EXPECT_FALSE(Press(0)) << "the buttons rest";
    StepSeconds(1);
    EXPECT_FALSE(ShownAt(kPanel + "btns/btn_0")) << "closed once the pillar has turned";
    EXPECT_FALSE(task_->isTaskEnd) << "the pieces are still flying";
    StepSeconds(1.2);
    EXPECT_TRUE(task_->isTaskEnd);
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(0, "QMark"));
    EXPECT_NEAR((At("task_0/zuan_0")->Position() - At("task_0/dong_0")->Position()).Length(), 0,
                1e-3f);
    EXPECT_FALSE(ShownAt(TaskItem(0, 0))) << "the opener leaves with the solved puzzle";
}

TEST_F(RingPuzzleTest, TheClockCountsDownInTwoDigitsAndRunningOutOffersARetryThatStartsOver) {
    Open();
    StepSeconds(1.1);
    EXPECT_EQ(Time(), "24");
    Press(0, 2);
    // Waiting for "09" proves the leading zero. The limits given to StepUntil are longer than the
    // clock needs, so they end the wait only when the clock is stuck.
    ASSERT_TRUE(StepUntil([&] { return Time() == "09"; }, 20));
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 10));
    EXPECT_EQ(Time(), "00");
    Press(1);
    EXPECT_EQ(panel_->count[1], 0) << "no presses behind the pop-ups";
    EXPECT_EQ(CloseFailure(0, kNoRetry), Text(624));
    ASSERT_TRUE(Again()->IsOpen());
    Retry();
    // Ring 0 had two presses before the time ran out, so the zeros below show that the retry
    // cleared them.
    EXPECT_EQ(Time(), "25") << "a retry starts over although a game ran before";
    EXPECT_EQ(panel_->count, (std::vector<int>{0, 0, 0, 0}));
    StepSeconds(1.1);
    EXPECT_EQ(Time(), "24");
    EXPECT_TRUE(Press(1));

    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 30));
    CloseFailure(0, kNoRetry);
    GiveUp();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(MarkShown(0, "WMark"));
    EXPECT_FALSE(ShownAt(kPanel + "btns/btn_0"));
    EXPECT_FALSE(ShownAt(TaskItem(0, 0)));
}

TEST_F(RingPuzzleTest, ClosingBeforeTheMatchPausesTheGameAndTheOpenerResumesIt) {
    Open();
    Press(0);
    StepSeconds(2.1);
    EXPECT_EQ(Time(), "23");
    panel_->CloseWindow();
    // Six seconds would be visible on the clock if it ran on behind the closed panel.
    StepSeconds(6);
    EXPECT_EQ(Time(), "23") << "the clock does not run behind a closed panel";
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(OpenerShown()) << "the opener stays for the way back";
    Tap(TaskItem(0, 0));
    StepSeconds(0.4);
    EXPECT_EQ(panel_->count[0], 1) << "the same game goes on";
    StepSeconds(0.8);
    // The panel was open for 2.1 s before the close and 1.2 s after it, so three whole seconds
    // have gone: 25 becomes 22.
    EXPECT_EQ(Time(), "22");
}

TEST_F(RingPuzzleTest, AWatchedAdSetsTheRingsToThePatternAndCompletesTheTask) {
    Open();
    StepSeconds(0.4);
    ASSERT_TRUE(ShownAt(kPanel + "btn_Skip"));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.3);
    // The skip fills in the counts themselves, so the match and the flying pieces follow the same
    // way as after real presses.
    EXPECT_EQ(panel_->count, panel_->correctOrder);
    EXPECT_TRUE(panel_->IsMatched());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    StepSeconds(2.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(Failure()->IsOpen());
}

}  // namespace
