/*
 * Plays the three-heat race of slot 12, in which the player picks a runner for each heat and the
 * first side to win two heats takes the series. The helpers take the task from the giver in the
 * panel, press a runner's bubble once it has risen, and wait for the heat to run out. A pick moves
 * clickTimesForCutTime at once, while clickTimes moves when the heat ends, so the tests can tell a
 * running heat from a counted one. The score and both times are read back as one string.
 */
#include "cities/BJ/TC_Game1_NC_BJ.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/BJ/BJStadiumFixture.h"

namespace {

const std::string kPanel = "TC_Game1_NC_BJ";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_12";
constexpr int kSlot = 12;

class RaceTest : public bjstadium_test::BJStadiumTest {
protected:
    void SetUp() override {
        BJStadiumTest::SetUp();
        Finished({});
        LoadBJ();
        Bind();
    }
    void Bind() {
        panel_ = Get<TC_Game1_NC_BJ>(kPanel);
        task_ = Get<AT_IssueTask_ZLYYY_BJ>("task_12");
        ASSERT_TRUE(panel_ && task_);
    }
    void OpenPanel() {
        Tap("BJ_QuPiaoJi");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    void Give() {
        OpenPanel();
        Tap(kGiver);
        StepSeconds(0.6);  // the bubbles rise
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // Pick(2) presses paopao_2/pick_2. The result is false when the press is not taken, as while a
    // heat runs or after the series is over.
    bool Pick(int i) {
        const std::string n = std::to_string(i);
        return PressAt(kMain + "paopao_" + n + "/pick_" + n);
    }
    // Runner i picked once the bubbles have risen, and its heat run out.
    void Heat(int i) {
        const int heat = panel_->clickTimes;
        // The condition itself presses the button, once per step, until a press is taken;
        // StepUntil then stops, so the runner is picked once. The count has to be read before
        // this, or the second wait could not see it move.
        ASSERT_TRUE(StepUntil([&] { return Pick(i); }, 1)) << "runner " << i;
        ASSERT_TRUE(StepUntil([&] { return panel_->clickTimes > heat; }, 4));
    }
    engine::Button* ButtonAt(int i) { return panel_->threeBigButton[i].Get(); }
    // Player's side first, then the rival's: after runner 1 wins heat 1 it reads 1:0 00:09.99
    // 00:10.03.
    std::string Board() {
        return TextAt(kMain + "score_C") + ":" + TextAt(kMain + "score_M") + " " +
               TextAt(kMain + "time_C") + " " + TextAt(kMain + "time_M");
    }

    TC_Game1_NC_BJ* panel_ = nullptr;
    AT_IssueTask_ZLYYY_BJ* task_ = nullptr;
};

TEST_F(RaceTest, EachPairingHasItsFixedResult) {
    // [heat][runner]: only runners 1 and 2 beat heat 1's rival, only runner 2
    // heat 2's, nobody heat 3's.
    const bool want[3][3] = {{false, true, true}, {false, false, true}, {false, false, false}};
    // The table is indexed by heat first, but PlayerWins takes the runner first.
    for (int heat = 0; heat < 3; ++heat)
        for (int runner = 0; runner < 3; ++runner)
            EXPECT_EQ(panel_->PlayerWins(runner, heat), want[heat][runner])
                << "heat " << heat << " runner " << runner;
    // These floats lie just below their decimal values, 9.91f being about 9.9099998, so the
    // hundredths have to be rounded; cutting them off would give 09.90.
    EXPECT_EQ(TC_Game1_NC_BJ::FormatTime(10.08f), "00:10.08");
    EXPECT_EQ(TC_Game1_NC_BJ::FormatTime(9.91f), "00:09.91");
    EXPECT_EQ(TC_Game1_NC_BJ::FormatTime(9.69f), "00:09.69");
}

TEST_F(RaceTest, RunnerOneThenRunnerTwoWinTwoNilAndTheWonPanelHoldsTheSouvenir) {
    Give();
    Heat(1);
    EXPECT_EQ(Board(), "1:0 00:09.99 00:10.03");
    EXPECT_FALSE(SlotPaused(kSlot));
    // Picked without Heat, which would return after the heat had ended; the pause and the refused
    // second pick have to be seen while it runs.
    ASSERT_TRUE(StepUntil([&] { return Pick(2); }, 1));
    EXPECT_TRUE(SlotPaused(kSlot)) << "the deciding heat pauses the countdown as it starts";
    EXPECT_FALSE(Pick(0)) << "no pick while a heat runs";
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 4));
    EXPECT_EQ(Board(), "2:0 00:09.91 00:09.95");
    EXPECT_TRUE(panel_->isOver);
    EXPECT_FALSE(task_->isTriggerTask);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(kSlot));

    PressAt(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "locked between the win and the souvenir";
    TakeReward(kGiver, "souvenir_12");
    ASSERT_TRUE(task_->isTaskGet);
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(RaceTest, LosingOrdersEndAfterTheDecidingHeatAndARetryStartsAFreshSeries) {
    struct Case {
        std::vector<int> order;
        int heats;
    };
    // Two heats lost; or one each, which heat 3 always loses.
    for (const Case& c : {Case{{0, 1}, 2}, Case{{1, 0, 2}, 3}}) {
        // In the first case runner 0 loses heat 1 and runner 1 loses heat 2, so the series ends
        // 0:2 after two heats. In the second, runner 1 wins heat 1, runner 0 loses heat 2 and
        // runner 2 loses heat 3, which ends it 1:2 after three.
        SCOPED_TRACE(c.heats);
        // In the second round the task is still running and the panel open from the retry, so the
        // giver is not tapped again.
        if (!task_->isTriggerTask) Give();
        for (size_t k = 0; k < c.order.size(); ++k) {
            if (k + 1 == c.order.size()) {
                ASSERT_TRUE(StepUntil([&] { return Pick(c.order[k]); }, 1));
                EXPECT_TRUE(SlotPaused(kSlot));
                ASSERT_TRUE(StepUntil([&] { return panel_->isOver; }, 4));
            } else {
                Heat(c.order[k]);
                EXPECT_FALSE(panel_->isOver);
            }
        }
        EXPECT_EQ(panel_->clickTimes, c.heats);
        CloseFailure(3);
        EXPECT_EQ(Failure()->txt_reason.Get()->GetText(), Text(TC_Game1_NC_BJ::kFailTextID));
        EXPECT_EQ(Again()->txt_StringInfo.Get()->GetText(), Text(TC_Game1_NC_BJ::kAgainTextID));
        AnswerAgain(true);
        EXPECT_TRUE(task_->isTriggerTask);
        EXPECT_FALSE(panel_->isOver);
        // Clocks that have not run read 00:00, without the hundredths that FormatTime writes.
        EXPECT_EQ(Board(), "0:0 00:00 00:00");
        EXPECT_TRUE(ShownAt(kMain + "start_C_0"));
        EXPECT_FALSE(ShownAt(kMain + "over_C_0"));
    }
    Heat(1);
    Heat(2);
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(FailReported(kSlot));
}

TEST_F(RaceTest, GivingUpALostSeriesFailsTheTask) {
    Give();
    Heat(0);
    Heat(1);
    CloseFailure(3);
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
}

TEST_F(RaceTest, ASkipDuringAHeatShowsTheFinishedBoardAndCompletes) {
    Give();
    // Runner 0 would lose this heat, so the 2:0 board checked below can come from the skip alone.
    ASSERT_TRUE(Pick(0));
    StepSeconds(1);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 1));
    EXPECT_FALSE(Success()->IsOpen());
    StepSeconds(3);  // the heat runs out with its poses only
    EXPECT_EQ(Board(), "2:0 00:09.91 00:09.95");
    // The heat that was under way runs out without being counted, so it cannot change the finished
    // board or end the series a second time.
    EXPECT_EQ(panel_->clickTimes, 0);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Pick(i)) << i;
    EXPECT_TRUE(panel_->IsCloseLocked());
}

TEST_F(RaceTest, BeforeTheTaskNoPickOrSkipAndATimeOutStopsTheSeries) {
    OpenPanel();
    // Longer than the 0.6 s the bubbles take to rise in Give, so a refused pick is not just one
    // that came too early.
    StepSeconds(1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Pick(i)) << i;
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    Tap(kGiver);
    StepSeconds(0.6);
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    task_->TaskTimeOut();
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_TRUE(panel_->isOver);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    StepSeconds(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Pick(i)) << i;
        EXPECT_FALSE(ShownAt(kMain + "paopao_" + std::to_string(i))) << i;
    }
}

TEST_F(RaceTest, APlayerWinsByFingerTapsRunnerOneThenRunnerTwo) {
    ASSERT_TRUE(TapScreen("BJ_QuPiaoJi/main/content"));
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen(kGiver + "/main/content"));
    StepSeconds(0.6);
    ASSERT_TRUE(task_->isTriggerTask);
    for (int i : {1, 2}) {
        const std::string n = std::to_string(i);
        const int picks = panel_->clickTimesForCutTime;
        // For runner 2 this waits until heat 1 has run out. The button's state is watched here,
        // not pressed, so that the finger tap below is the one that makes the pick.
        ASSERT_TRUE(StepUntil([&] { return ButtonAt(i) && ButtonAt(i)->IsInteractable(); }, 4));
        ASSERT_TRUE(TapScreen(kMain + "paopao_" + n + "/pick_" + n));
        ASSERT_EQ(panel_->clickTimesForCutTime, picks + 1) << "runner " << i;
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 8));
    // The task-done notice first, then the giver in the panel holds the reward.
    ASSERT_TRUE(StepUntil([&] { return ShownAt("SucTellTC/main"); }, 8));
    StepSeconds(0.5);
    ASSERT_TRUE(TapScreen("SucTellTC/main/btn"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt("SucTellTC/main"));
    ASSERT_TRUE(TapScreen(kGiver + "/main/content"));
    StepSeconds(1);  // the souvenir grows into the reward bubble
    auto* giver = Get<AT_TriggerElement>(kGiver);
    ASSERT_TRUE(giver);
    EXPECT_TRUE(giver->model.Get()) << "the reward bubble opened";
    ASSERT_TRUE(TapScreen("souvenir_12/main/content"));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskGet);
}

// Loads the scene with slot 12 already finished. It goes past RaceTest's SetUp, which would load
// it with no slot finished, and reuses its Bind and helpers.
class RaceRestoreTest : public RaceTest {
protected:
    void SetUp() override {
        BJStadiumTest::SetUp();
        Finished({kSlot});
        LoadBJ();
        Bind();
    }
};

TEST_F(RaceRestoreTest, ATakenSouvenirShowsTheFinishedBoardOnTheNextVisit) {
    OpenPanel();
    EXPECT_EQ(Board(), "2:0 00:09.91 00:09.95");
    for (const char* side : {"C", "M"})
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::string(side) + "_" + std::to_string(i);
            EXPECT_FALSE(ShownAt(kMain + "start_" + n)) << n;
            EXPECT_TRUE(ShownAt(kMain + "over_" + n)) << n;
        }
}

}  // namespace
