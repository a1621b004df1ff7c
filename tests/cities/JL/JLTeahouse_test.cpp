// The teahouse's three panels in the shipped scene: the kettle, mixed cup by
// cup in 32-bit floats; the drums and the directions, timed rounds whose
// clock shrinks by a tenth of a second a round.
#include <gtest/gtest.h>

#include <string>

#include "cities/JL/AT_IssueTask_JB_JL.h"
#include "cities/JL/AT_IssueTask_SJQ_JL.h"
#include "cities/JL/AT_IssueTask_XJR_JL.h"
#include "cities/JL/Game0_SJQ_JL.h"
#include "cities/JL/Game2_JB_JL.h"
#include "cities/JL/Game6_XJR_JL.h"
#include "engine/ui/Text.h"
#include "tests/cities/JL/JLSceneFixture.h"

namespace {

using jlscene::JLSceneTest;

// ---- the kettle ---------------------------------------------------------------------

const std::string kKettle = "Game0_SJQ_JL";

// Plays slot 0. Both pointers are looked up after the load and only borrowed from the scene; the
// assertion stops a test before its body if either is missing.
class JLKettlePanel : public JLSceneTest {
protected:
    void SetUp() override {
        JLSceneTest::SetUp();
        LoadJL();
        task_ = Task<AT_IssueTask_SJQ_JL>(0);
        panel_ = PanelOf<Game0_SJQ_JL>(kKettle);
        ASSERT_TRUE(task_ && panel_);
    }
    // The request has to come first: a tap on the kettle opens the panel only while the task is
    // triggered.
    void Open() {
        Ask(0, 2.5);
        ASSERT_TRUE(task_->isTriggerTask);
        Tap("JL_ShuiHu");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kKettle));
    }
    // Pours cup `id` and waits for the stream and the level's fade.
    void Pour(int id) {
        // PressLive also demands that the cup's hit test is on, so a cup that the panel has
        // switched off fails here instead of being pressed anyway.
        ASSERT_TRUE(PressLive(kKettle, "cups/cup_" + std::to_string(id))) << id;
        StepSeconds(2.4);
    }
    std::string Shown() { return panel_->temperatureText->GetText(); }

    AT_IssueTask_SJQ_JL* task_ = nullptr;
    Game0_SJQ_JL* panel_ = nullptr;
};

// Plays the three-cup win: 30 and 40 leave 78.33 in 600 units, and 90 brings (47000 + 9000) / 700
// = 80 exactly. The task ends only after the success pop-up, so the end is awaited and not checked
// at once.
TEST_F(JLKettlePanel, TheKettleOpensOnlyForItsGivenTaskAndThirtyFortyNinetyWin) {
    Tap("JL_ShuiHu");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kKettle)) << "before the task is given";
    Open();
    Pour(2);
    Pour(3);
    EXPECT_EQ(Shown(), "78°C");
    EXPECT_EQ(panel_->nowPos, 2);
    Pour(5);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5)) << "after the success pop-up";
    EXPECT_FALSE(task_->isTriggerTask);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kKettle));
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

// Both plays fill the kettle without touching 80 on the way. The first ends at 63.75; the second
// pours 90, 90, 70, 20 and passes 98, 96.67 and 92.86 to end at 83.75. Between them the retry must
// put back the content, the temperature, the pour count and the cups.
TEST_F(JLKettlePanel, AFullKettleLosesAndTheRetryPoursFromOneHundredAgainWhileGivingUpFails) {
    Open();
    for (int id : {0, 1, 2, 3}) Pour(id);
    EXPECT_EQ(Shown(), "63°C");
    CloseFailureSaying(Game0_SJQ_JL::kFailText, Game0_SJQ_JL::kAgainText);
    AnswerAgain(true, 1);
    EXPECT_EQ(panel_->nowContent, 400);
    EXPECT_EQ(panel_->nowTemperature, 100);
    EXPECT_EQ(panel_->nowPos, 0);
    EXPECT_EQ(Shown(), "100°C");
    EXPECT_TRUE(ShownAt(In(kKettle, "cups/cup_0")));
    for (int id : {6, 5, 4, 1}) Pour(id);
    CloseFailureSaying(Game0_SJQ_JL::kFailText, Game0_SJQ_JL::kAgainText);
    AnswerAgain(false, 1);
    EXPECT_TRUE(FailReported(0));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(PanelOpen(kKettle));
}

// The poured 30 and 70 stand at 50000 / 600 = 83.33 and are no part of the four-cup set, so the 80
// shown afterwards comes from the skip itself and not from pouring on.
TEST_F(JLKettlePanel, ASkipAfterTwoPoursHidesTheFourCupsOfTheWinningSetAndWins) {
    Open();
    Pour(2);
    Pour(4);
    // The ad's outcome is set before the press that asks for the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kKettle, "btn_Skip"));
    StepSeconds(0.5);
    // These ids are 20, 40, 90 and 90. Cup 1 is the other 20, which the set does not need, so it
    // stays in view.
    for (int id : {0, 3, 5, 6})
        EXPECT_FALSE(ShownAt(In(kKettle, "cups/cup_" + std::to_string(id))));
    EXPECT_TRUE(ShownAt(In(kKettle, "cups/cup_1")));
    EXPECT_EQ(Shown(), "80°C");
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(task_->isTriggerTask);
}

// ---- the drums ------------------------------------------------------------------------

const std::string kDrums = "Game2_JB_JL";

// Plays slot 2. The tests use totalSwitch as the sign that a round is open: it turns true after
// the count-down or the beat, and false when the clock runs out.
class JLDrums : public JLSceneTest {
protected:
    void SetUp() override {
        JLSceneTest::SetUp();
        LoadJL();
        task_ = Task<AT_IssueTask_JB_JL>(2);
        panel_ = PanelOf<Game2_JB_JL>(kDrums);
        ASSERT_TRUE(task_ && panel_);
    }
    void OpenAndCountDown() {
        Ask(2, 2.5);
        Tap("JL_Gu");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kDrums));
        ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 6)) << "the count-down ran";
    }
    // Answers the round once its beat has played.
    bool Answer(int button) {
        // The comma expression turns the 0.3 second wait into a true operand, so the three steps
        // run in order and stop at the first failure. The wait has to stay well below the shortest
        // round, about 1.0 second.
        return StepUntil([&] { return panel_->totalSwitch; }, 3) && (StepSeconds(0.3), true) &&
               PressLive(kDrums, "buttons/btn_" + std::to_string(button));
    }

    AT_IssueTask_JB_JL* task_ = nullptr;
    Game2_JB_JL* panel_ = nullptr;
};

TEST_F(JLDrums, TenRightAnswersWinAndTheDrumOpensNothingBeforeTheTaskOrAfterIt) {
    Tap("JL_Gu");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kDrums)) << "before the task is given";
    OpenAndCountDown();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // The beat is read only once the round is open, so that it belongs to this round, and it
        // is kept in a local because a right answer leads on to the next draw.
        ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 3));
        // Nine rounds have each taken a tenth off the first 1.9 seconds.
        if (round == 9) EXPECT_NEAR(panel_->totalTime, 1.0f, 0.05f) << "the tenth round's time";
        const int beat = panel_->nowChoose;
        ASSERT_TRUE(Answer(beat));
        EXPECT_TRUE(ShownAt(In(kDrums, "people_" + std::to_string(beat))));
        EXPECT_FALSE(ShownAt(In(kDrums, "people_" + std::to_string(1 - beat))));
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5)) << "after the success pop-up";
    EXPECT_FALSE(panel_->isPlayAni);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kDrums));
    Tap("JL_Gu");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kDrums)) << "the drum opens nothing once the task has ended";
}

// Text 2712 belongs to a wrong beat and 2711 to a time-out; both are followed by the same retry
// question, 2710. The first loss comes after one right answer, so the return to round zero and to
// the full 1.9 seconds is a real reset.
TEST_F(JLDrums, AWrongBeatAndATimeOutLoseWithTheirOwnTextsAndTheRetryStartsFromRoundZero) {
    OpenAndCountDown();
    ASSERT_TRUE(Answer(panel_->nowChoose));
    ASSERT_TRUE(Answer(1 - panel_->nowChoose));
    CloseFailureSaying(2712, 2710);
    AnswerAgain(true, 0.5);
    EXPECT_EQ(panel_->roundTimes, 0);
    ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 6));
    EXPECT_NEAR(panel_->totalTime, 1.9f, 0.05f);
    // Longer than the 1.9 seconds of round zero, so the round must end without an answer.
    StepSeconds(2.2);  // the round's clock runs out
    EXPECT_FALSE(panel_->totalSwitch);
    CloseFailureSaying(2711, 2710);
    AnswerAgain(false, 0.5);
    EXPECT_TRUE(FailReported(2));
    EXPECT_TRUE(panel_->isPlayAni) << "a give-up after a time-out keeps the rowers";
    Tap("JL_Gu");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kDrums));
}

// Closing the panel does not pause the game. After one right answer the open round has 1.9 - 0.1 =
// 1.8 seconds, which the 2.5 seconds outlast, and the failure pop-up appears although the panel is
// hidden. The retry is answered there too, before the drum is tapped again.
TEST_F(JLDrums, TheClockRunsOnWhileThePanelIsClosedAndAReopeningContinuesThePlay) {
    OpenAndCountDown();
    ASSERT_TRUE(Answer(panel_->nowChoose));
    ASSERT_TRUE(PressIn(kDrums, "btn_Close"));
    StepSeconds(2.5);
    EXPECT_FALSE(PanelOpen(kDrums));
    EXPECT_TRUE(Failure()->IsOpen()) << "round 1 timed out behind the closed panel";
    CloseFailureSaying(2711, 2710, 0);
    AnswerAgain(true, 1);
    Tap("JL_Gu");
    StepSeconds(0.5);
    EXPECT_TRUE(PanelOpen(kDrums));
    EXPECT_EQ(panel_->roundTimes, 0);
    EXPECT_FALSE(panel_->isFirst) << "no second first count-down";
}

// The counterpart of the time-out above: here giving up clears isPlayAni, while after a time-out
// it stays set.
TEST_F(JLDrums, AGiveUpAfterAWrongBeatStopsTheRowers) {
    OpenAndCountDown();
    // The count-down has already opened the round, so nowChoose is the beat being asked and the
    // other button is surely wrong.
    ASSERT_TRUE(Answer(1 - panel_->nowChoose));
    CloseFailureSaying(2712, 2710);
    AnswerAgain(false, 0.5);
    EXPECT_FALSE(panel_->isPlayAni);
}

// ---- the directions --------------------------------------------------------------------

const std::string kDirections = "Game6_XJR_JL";

// Plays slot 6, which opens from a speech bubble and not from an object of the scene. SetUp runs
// through the count-down, so the first round's clock is already ticking when a test body starts.
class JLDirections : public JLSceneTest {
protected:
    void SetUp() override {
        JLSceneTest::SetUp();
        LoadJL();
        task_ = Task<AT_IssueTask_XJR_JL>(6);
        panel_ = PanelOf<Game6_XJR_JL>(kDirections);
        ASSERT_TRUE(task_ && panel_);
        Ask(6, 2.5);
        ASSERT_TRUE(TapOn("JL_PaoPao_6/paopao")) << "the bubble grew at the request";
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kDirections));
        ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 6));
    }
    bool Press(int d) { return PressLive(kDirections, "buttons/dir_" + std::to_string(d)); }

    AT_IssueTask_XJR_JL* task_ = nullptr;
    Game6_XJR_JL* panel_ = nullptr;
};

// The rule is reversed here: a press wins the round when it is not the shown sign. Adding one
// modulo 4 gives a different direction each time, with 3 wrapping to 0.
TEST_F(JLDirections, EightPressesOffTheSignWinAndCloseTheBubble) {
    int last = -1;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 3));
        const int shown = panel_->nowChoose;
        EXPECT_NE(shown, last) << "a sign never repeats the last";
        EXPECT_TRUE(ShownAt(In(kDirections, "signs/sign_" + std::to_string(shown))));
        ASSERT_TRUE(Press((shown + 1) % 4));
        last = shown;
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(task_->isTriggerTask);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kDirections));
    // The win must both switch off the bubble's hit box and shrink it to nothing, or the finished
    // task could still be opened or seen.
    EXPECT_FALSE(BoxOn("JL_PaoPao_6/paopao"));
    EXPECT_FLOAT_EQ(At("JL_PaoPao_6/paopao")->LocalScale().x, 0);
}

// The retry sets nowChoose to -1, so the next draw has no last sign to avoid. It becomes a usable
// button number only when the count-down has ended, hence the wait before the second press. Giving
// up must close the bubble as a win does.
TEST_F(JLDirections, PressingTheShownSignLosesAndTheRetryForgetsTheLastSign) {
    ASSERT_TRUE(Press(panel_->nowChoose));
    CloseFailureSaying(2719, 2718);
    AnswerAgain(true, 0.6);
    EXPECT_EQ(panel_->nowChoose, -1);
    EXPECT_EQ(panel_->roundTimes, 0);
    ASSERT_TRUE(StepUntil([&] { return panel_->totalSwitch; }, 6)) << "the count-down starts it";
    EXPECT_NEAR(panel_->totalTime, 2.0f, 0.05f);
    ASSERT_TRUE(Press(panel_->nowChoose));
    CloseFailureSaying(2719, 2718);
    AnswerAgain(false, 0.5);
    EXPECT_TRUE(FailReported(6));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(BoxOn("JL_PaoPao_6/paopao"));
}

}  // namespace
