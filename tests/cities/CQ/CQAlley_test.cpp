// The alley's games in the shipped scene: the chase (the lead, the capture,
// the escape, the skip and the retry), the fires (their timer, the first
// fire, the draw, the loss and the win) and the hide-and-seek.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cities/CQ/AT_IssueTask_HLZ_CQ.h"
#include "cities/CQ/AT_IssueTask_LSWO_CQ.h"
#include "cities/CQ/AT_IssueTask_SKMX_CQ.h"
#include "cities/CQ/Game4_LSWO_CQ.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

using cqscene::CQSceneTest;

// ---- the chase ------------------------------------------------------------------------

const std::string kChase = "Game4_LSWO_CQ";

// The cases sit in pairs at the edges of four steps: above 1.25 the runner stands at -125, above 1
// at -75, above 0.75 at -50 and below that at -25. An edge value belongs to the lower step, so a
// lead of exactly 1.25 gives -75.
TEST(CQChaseLead, TheRunnerStandsFurtherAheadTheLongerItsLead) {
    struct Case {
        float lead, x;
    };
    for (const Case& c : {Case{1.5f, -125}, Case{1.26f, -125}, Case{1.25f, -75}, Case{1.01f, -75},
                          Case{1.0f, -50}, Case{0.76f, -50}, Case{0.75f, -25}, Case{0.61f, -25}})
        EXPECT_FLOAT_EQ(Game4_LSWO_CQ::RunnerX(c.lead), c.x) << c.lead;
}

class CQChase : public CQSceneTest {
protected:
    // Leaves the chase running with its full lead. The lead starts to drain as soon as Running
    // turns true, so a test that waits before its first tap is already losing ground.
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit({}, R"({"clickCount":"6"})");
        task_ = TaskAt<AT_IssueTask_LSWO_CQ>(4);
        panel_ = PanelOf<Game4_LSWO_CQ>(kChase);
        ASSERT_TRUE(task_ && panel_);
        Ask(4, 0.2);
        ASSERT_TRUE(StepUntil([&] { return PanelShown(kChase); }, 6));
        ASSERT_TRUE(StepUntil([&] { return panel_->Running(); }, 5)) << "after the count-down";
    }
    // Taps the run button every 0.2 s for `seconds`.
    void Run(double seconds) {
        // A tap adds 0.25 s of lead and 0.2 s pass before the next one, so steady tapping keeps
        // the runner from being caught. Taps made while the lead is above 1.25 add nothing, which
        // stops it from piling up.
        for (double t = 0; t < seconds; t += 0.2) {
            PressIn(kChase, "btn_Run");
            StepSeconds(0.2);
        }
    }

    AT_IssueTask_LSWO_CQ* task_ = nullptr;
    Game4_LSWO_CQ* panel_ = nullptr;
};

TEST_F(CQChase, WithoutATapTheLeadRunsOutIn0Point9SecondsAndTheRunnerIsCaught) {
    EXPECT_FALSE(ShownAt(PanelPath(kChase) + "/main/btn_Close")) << "no close button";
    // The two waits bracket the 0.9 s limit: still running at 0.8 s, caught by 0.95 s.
    StepSeconds(0.8);
    EXPECT_TRUE(panel_->Running());
    StepSeconds(0.15);
    EXPECT_FALSE(panel_->Running());
    CloseFailureSaying(Game4_LSWO_CQ::kFailText, Game4_LSWO_CQ::kAgainText, 2);
    // A retry runs 10 s again, whatever the time was.
    panel_->totalTime = 3;
    // The 3 written above differs from the full 10, so the wait below can pass only if the retry
    // resets the time.
    AnswerAgain(true, 0.1);
    ASSERT_TRUE(StepUntil([&] { return panel_->totalTime == 10; }, 1));
    EXPECT_FLOAT_EQ(panel_->Lead(), 1.5f);
    ASSERT_TRUE(StepUntil([&] { return panel_->Running(); }, 5));
    // A little more than the 10 s of the chase, so that the end is reached even though the steps
    // do not land on it exactly.
    Run(10.2);
    EXPECT_FALSE(panel_->Running());
    EXPECT_FALSE(Failure()->IsOpen()) << "escaped";
}

TEST_F(CQChase, ATapAddsAQuarterSecondOnlyBelow1Point25AndTenSecondsEscape) {
    const float start = panel_->Lead();
    PressIn(kChase, "btn_Run");
    EXPECT_FLOAT_EQ(panel_->Lead(), start) << "no tap lead above 1.25";
    // The lead starts at 1.5, so it first has to drain below 1.25 before a tap can count.
    StepSeconds(0.4);
    // Read right before the tap with no step between, so the difference is the tap's own quarter
    // second and no drain.
    const float before = panel_->Lead();
    PressIn(kChase, "btn_Run");
    EXPECT_NEAR(panel_->Lead(), before + 0.25f, 1e-4f);
    Run(10);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kChase));
}

TEST_F(CQChase, OneLongFrameThatEmptiesTheLeadStillCaptures) {
    // A single step of 2 s is longer than the whole 0.9 s of lead. The capture must still be
    // noticed when the lead jumps past its end within one frame.
    panel_->Step(2.0f);
    EXPECT_FALSE(panel_->Running());
    EXPECT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
}

TEST_F(CQChase, ASkipWhoseAdFailsLetsTheChaseGoOnAndAWatchedOneWins) {
    ASSERT_TRUE(StepUntil([&] { return ShownAt(PanelPath(kChase) + "/main/btn_Skip"); }, 1));
    // The first ad is broken off and the second watched to the end, so the same button is seen
    // both to resume the chase and to win it. Each result is set before its press.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressIn(kChase, "btn_Skip"));
    EXPECT_FALSE(panel_->Running()) << "paused while the ad plays";
    StepSeconds(0.4);
    EXPECT_TRUE(panel_->Running());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kChase, "btn_Skip"));
    StepSeconds(0.4);
    EXPECT_FALSE(panel_->Running());
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
}

// ---- the fires -----------------------------------------------------------------------

TEST(CQFireTimer, TheNextFireComesSoonerAsTheTimeRunsOut) {
    struct Case {
        float left, timer;
    };
    // The timer falls by 0.04 for each second gone from 30: with 15 left it is 12 - 15 * 0.04 =
    // 11.4. It is not held at zero time, so -1 gives 12 - 31 * 0.04 = 10.76.
    for (const Case& c : {Case{30, 12}, Case{15, 11.4f}, Case{0, 10.8f}, Case{-1, 10.76f}})
        EXPECT_NEAR(AT_IssueTask_HLZ_CQ::NextTimer(c.left), c.timer, 1e-4f) << c.left;
}

class CQFires : public CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_HLZ_CQ>(6);
        ASSERT_TRUE(task_);
        // No time passes after the request, so the checks below see the state the request itself
        // sets up.
        Ask(6, 0);
        ASSERT_TRUE(task_->totalSwitch) << "the fires start at once";
        ASSERT_TRUE(ShownAt("Canvas_Panels/SceneGamePanelMananger/CQ_FireTips"));
    }
    std::string Fire(int i) { return Item(6, i); }
    // Puts out every burning fire.
    void PutOut() {
        // The loop walks a copy, so a tap that changes usedNum cannot upset the iteration.
        const std::vector<int> burning = task_->usedNum;
        for (int i : burning) ASSERT_TRUE(TapOn(Fire(i))) << i;
    }
    std::string Counter() {
        return Get<engine::Text>("Canvas_Panels/SceneGamePanelMananger/CQ_FireTips/txt_Count")
            ->GetText();
    }

    AT_IssueTask_HLZ_CQ* task_ = nullptr;
};

TEST_F(CQFires, FireZeroLightsFirstAndNeverAgainWhileTheDrawSkipsBurningFires) {
    ASSERT_TRUE(StepUntil([&] { return task_->fireNum == 1; }, 3));
    EXPECT_EQ(task_->usedNum, std::vector<int>{0});
    EXPECT_TRUE(ShownAt(Fire(0)));
    EXPECT_EQ(Counter(), "1");
    PutOut();
    EXPECT_EQ(Counter(), "0");
    EXPECT_FALSE(Success()->IsOpen()) << "all out with time left does not win";
    // Fire 0 is out by now and would be free to be drawn, which is why its absence from six
    // further draws means something. The count of 1 shows that a draw did not pick a fire already
    // burning.
    for (int lit = 0; lit < 6; ++lit) {
        const int before = static_cast<int>(task_->usedNum.size());
        ASSERT_TRUE(StepUntil([&] { return static_cast<int>(task_->usedNum.size()) > before; }, 3));
        const int fire = task_->usedNum.back();
        EXPECT_NE(fire, 0);
        EXPECT_EQ(std::count(task_->usedNum.begin(), task_->usedNum.end(), fire), 1);
        // A fifth burning fire would lose the task, so the fires are put out at four and the
        // remaining draws start again from none.
        if (task_->fireNum == 4) PutOut();
    }
}

TEST_F(CQFires, AFifthBurningFireLosesAtOnceWithNoReasonAndNoRetry) {
    ASSERT_TRUE(StepUntil([&] { return task_->fireNum == 5; }, 12));
    EXPECT_FALSE(task_->totalSwitch);
    // An empty text is the expected reason here: this loss gives the player none.
    EXPECT_EQ(CloseFailure(1, kNoRetry), "");
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_TRUE(FailReported(6));
    EXPECT_FALSE(ShownAt("Canvas_Panels/SceneGamePanelMananger/CQ_FireTips"));
}

TEST_F(CQFires, OnceTheTimeIsOverTheLastFirePutOutWins) {
    ASSERT_TRUE(StepUntil([&] { return task_->fireNum == 2; }, 5));
    // Cuts the remaining time short while two fires still burn. The end of the time alone must not
    // win; it only stops the switch.
    task_->totalTime = 0.01f;
    StepSeconds(0.1);
    EXPECT_FALSE(task_->totalSwitch);
    // Copied because both numbers are needed after the first tap, and the first one again once the
    // task has ended.
    const std::vector<int> burning = task_->usedNum;
    ASSERT_TRUE(TapOn(Fire(burning[0])));
    StepSeconds(0.2);
    EXPECT_FALSE(Success()->IsOpen());
    ASSERT_TRUE(TapOn(Fire(burning[1])));
    EXPECT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(ShownAt(Fire(burning[0]))) << "the fire places go with the task";
}

TEST_F(CQFires, TimeOverWithNoneBurningWinsAndADrawWithNoFreeFireLightsNone) {
    ASSERT_TRUE(StepUntil([&] { return task_->fireNum == 1; }, 3));
    PutOut();
    // Every fire but fire 0 burning: nothing is left to light.
    task_->usedNum = {1, 2, 3, 4, 5};
    // Only usedNum was filled by hand, so fireNum is compared with its own earlier value and not
    // with five.
    const int fires = task_->fireNum;
    task_->Flash(0);
    EXPECT_EQ(task_->fireNum, fires);
    // The list and the count were set apart from each other above, so both are put back to no fire
    // burning before the time runs out.
    task_->usedNum.clear();
    task_->fireNum = 0;
    task_->totalTime = 0.01f;
    EXPECT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
}

// ---- the hide-and-seek ------------------------------------------------------------

class CQHideAndSeek : public CQSceneTest {};

TEST_F(CQHideAndSeek, TheToysShowOnlyOnceTheLastChildIsInTheHole) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_SKMX_CQ>(7);
    ASSERT_TRUE(task);
    // Four seconds in, the children are still on their way, so no toy may show yet.
    Ask(7, 4);
    EXPECT_FALSE(ShownAt(Item(7, 0)));
    Ask(7, 0.2);  // a tap during the walk replays the request; the walk goes on
    EXPECT_TRUE(task->isChatAni);
    ASSERT_TRUE(StepUntil([&] { return !ShownAt("CQ_Child_0"); }, 12)) << "the first is in";
    EXPECT_FALSE(ShownAt(Item(7, 0)));
    // Toys are awaited before child 3 is checked, so a toy that came out while the last child was
    // still walking would be caught by the next line.
    ASSERT_TRUE(StepUntil([&] { return ShownAt(Item(7, 3)); }, 15));
    EXPECT_FALSE(ShownAt("CQ_Child_3"));
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapOn(Item(7, i))) << i;
        StepSeconds(0.3);
    }
    EXPECT_TRUE(task->isTaskEnd);
}

}  // namespace
