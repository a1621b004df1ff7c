// The Yellow Crane tower's timed games: the claw's carriage moves a step
// each 1/60 s while a button is held, its catch window is 46..62 and a coin
// toss decides a catch; the bell counts the strikes 5 s after the last one
// began, and the strikes wanted are the load's N.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HHL/AT_4_HHL.h"
#include "cities/HHL/AT_6_HHL.h"
#include "cities/HHL/Game4_AT4_HHL.h"
#include "cities/HHL/Game7_AT6_HHL.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/UiRect.h"
#include "tests/cities/HHL/HHLSceneFixture.h"

namespace {

class HHLClawTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        Finished({});
        LoadShipped();
        claw_ = PanelOf<Game4_AT4_HHL>("Game4_AT4_HHL");
        // The task opens the panel by itself after a delay, which the 3 s cover.
        Ask(4, 3);
        ASSERT_TRUE(claw_->IsOpen());
    }
    // Press, wait and release of one button; the release matters, as the carriage runs for as long
    // as a button is held.
    void Hold(bool left, double seconds) {
        claw_->OnPointDown(left);
        StepSeconds(seconds);
        claw_->OnPointUp(left);
    }
    // Sets x directly and keeps the height, so a grab can be tried at an exact position such as
    // 45.9 that whole steps of two would not reach.
    void PutCarriage(float x) {
        auto* r = claw_->rect_ZhuaShou.Get();
        r->SetAnchoredPosition({x, r->AnchoredPosition().y});
    }

    Game4_AT4_HHL* claw_ = nullptr;
};

TEST_F(HHLClawTest, TheCarriageStopsAtItsBoundsAndTurnsWithTheLastButtonPressed) {
    Hold(false, 1);
    // 60 steps of 2 take the carriage from its start at -171 to -51.
    EXPECT_FLOAT_EQ(claw_->CarriageX(), -171 + 2 * 60) << "two a step, a step each 1/60 s";
    Hold(false, 5);
    // Five seconds would carry it 600 further, to 549; it stops at the right bound instead.
    EXPECT_FLOAT_EQ(claw_->CarriageX(), 195);
    Hold(true, 10);
    EXPECT_FLOAT_EQ(claw_->CarriageX(), -186);
    claw_->OnPointDown(true);
    claw_->OnPointDown(false);  // pressed last: to the right
    StepSeconds(0.5);
    // Half a second is 30 steps, or 60 units, so the carriage stands at -126.
    EXPECT_FLOAT_EQ(claw_->CarriageX(), -186 + 60);
    claw_->OnPointUp(false);  // the left one still held
    StepSeconds(0.5);
    // A press sets the direction, and a release does not give it back to the button still held: 60
    // more to the right, to -66.
    EXPECT_FLOAT_EQ(claw_->CarriageX(), -186 + 120) << "it keeps the right's direction";
}

// catches tells whether x lies inside the window, not whether the grab wins, as the coin is tossed
// after that.
struct GrabCase {
    const char* name;
    float x;
    bool catches;
};

class HHLClawGrabTest : public HHLClawTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(HHLClawGrabTest, OnlyACarriageInsideTheWindowCatches) {
    const GrabCase& c = GetParam();
    PutCarriage(c.x);
    claw_->Z_ClickOK();
    // Outside the window the coin plays no part: the grab is lost at once and with a text of its
    // own.
    if (!c.catches) {
        EXPECT_FALSE(claw_->isWin);
        EXPECT_EQ(CloseFailure(2.0, 2), Text(3115));
        return;
    }
    // A catch: carried off (the success) or dropped (3114), as the coin fell.
    if (claw_->isWin) {
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 5));
    } else {
        // A dropped catch has a different text from a miss, and its failure is given a longer
        // wait.
        EXPECT_EQ(CloseFailure(4, 2), Text(3114));
    }
}

// Both ends of the window belong to it: 46 and 62 catch, 45.9 and 62.1 miss. The last case is the
// carriage's starting position.
INSTANTIATE_TEST_SUITE_P(HHLClawWindow, HHLClawGrabTest,
                         ::testing::Values(GrabCase{"at46", 46, true}, GrabCase{"at62", 62, true},
                                           GrabCase{"at45_9", 45.9f, false},
                                           GrabCase{"at62_1", 62.1f, false},
                                           GrabCase{"farLeft", -171, false}),
                         [](const ::testing::TestParamInfo<GrabCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest takes
                             // only letters, digits and underscores, hence at45_9 for 45.9.
                             return std::string(info.param.name);
                         });

TEST_F(HHLClawTest, TheCoinFallsBothWaysAndAGrabHidesTheSkip) {
    int wins = 0;
    for (int t = 0; t < 40; ++t) {
        // The reset makes each pass a fresh grab, though no time is stepped and the last one has
        // not played out.
        claw_->ResetGame();
        PutCarriage(54);
        claw_->Z_ClickOK();
        EXPECT_FALSE(ShownAt(PanelPath("Game4_AT4_HHL") + "/main/btn_Skip"));
        wins += claw_->isWin ? 1 : 0;
    }
    // Wide limits keep chance from failing the test: a fair coin gives 20 wins in 40 on average
    // with a deviation of about 3.2, so 5 or 35 lies almost five deviations away.
    EXPECT_GT(wins, 5);
    EXPECT_LT(wins, 35);
}

class HHLBellTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT_6_HHL>(TaskPath(6));
        bell_ = PanelOf<Game7_AT6_HHL>("Game7_AT6_HHL");
        Ask(6);
        ASSERT_TRUE(TapOn("bell_6"));
        StepSeconds(0.5);
        ASSERT_TRUE(bell_->IsOpen());
    }
    // 2.7 s is long enough for a strike to end, so the next one counts, and short enough to stay
    // within the 5 s after which the strikes are counted.
    void Strikes(int n) {
        for (int i = 0; i < n; ++i) {
            bell_->Z_CLickQiao();
            StepSeconds(2.7);
        }
    }

    AT_6_HHL* task_ = nullptr;
    Game7_AT6_HHL* bell_ = nullptr;
};

TEST_F(HHLBellTest, TheHintNamesTheLoadsNumberBetweenItsTwoTexts) {
    EXPECT_GE(task_->rightCount, 3);
    EXPECT_LE(task_->rightCount, 9);
    EXPECT_EQ(Get<AT_TaskItem>(Item(6, 1))->chatStr,
              Text(3106) + std::to_string(task_->rightCount) + Text(3107));
}

TEST_F(HHLBellTest, ExactlyNStrikesWinAndTapsDuringAStrikeCountForNothing) {
    bell_->Z_CLickQiao();
    StepSeconds(1);
    bell_->Z_CLickQiao();
    // The second tap came 1 s into the strike and was not counted.
    EXPECT_EQ(bell_->clickCount, 1);
    StepSeconds(1.7);
    // One strike is already counted, so N - 1 more make exactly N.
    Strikes(task_->rightCount - 1);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(6));
}

TEST_F(HHLBellTest, OneStrikeTooManyLosesAndALateStrikeRestartsTheWait) {
    bell_->Z_CLickQiao();
    StepSeconds(4.9);
    bell_->Z_CLickQiao();  // 4.9 s after the first: the 5 s start again
    StepSeconds(4.9);
    // 9.8 s have passed since the first strike. Had its 5 s kept running, two strikes would have
    // been judged by now and lost, as N is at least 3.
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_EQ(bell_->clickCount, 2);
    // Drops the two strikes made so far, so that the next ones add up to N + 1.
    bell_->ResetGame();
    Strikes(task_->rightCount + 1);
    EXPECT_EQ(CloseFailure(6), Text(3118));
    AnswerAgain(true);
    EXPECT_EQ(bell_->clickCount, 0);
}

}  // namespace
