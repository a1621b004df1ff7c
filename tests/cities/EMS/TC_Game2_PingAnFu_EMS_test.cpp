/*
 * Plays the pillars panel, where the order 0, 3, 1, 1, 2, 2 has to be tapped and idx counts the
 * right taps so far. The giver arms the panel; after that, the sixth right tap wins, while a wrong
 * one leads through the failure pop-up to a question whose answer either restarts the order or
 * fails the task. A watched skip also wins, and a time-out ends the task under the open panel. The
 * tests check that taps count only while the panel is armed and no pop-up is up, and that a win
 * locks the close button until the souvenir is taken.
 */
#include "cities/EMS/TC_Game2_PingAnFu_EMS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/EMS/AT_IssueTask_PAF_EMS.h"
#include "tests/cities/EMS/EmsPanelsFixture.h"

namespace {

using emspanels::EmsPanelsTest;

const std::string kPanel = "TC_Game2_PingAnFu_EMS";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_2";
constexpr int kSlot = 2;

class PillarsTest : public EmsPanelsTest {
protected:
    void SetUp() override {
        EmsPanelsTest::SetUp();
        Finished({});
        LoadEMS();
        panel_ = Get<TC_Game2_PingAnFu_EMS>(kPanel);
        task_ = Get<AT_IssueTask_PAF_EMS>("task_2");
        ASSERT_TRUE(panel_ && task_);
        Tap("Game_EMS/EMS_ShiZhu");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    // Sets isTriggerTask through the giver. Without it pillar taps leave idx at 0.
    void Arm() {
        Tap(kGiver);
        StepSeconds(0.5);
        ASSERT_TRUE(panel_->isTriggerTask);
    }
    bool Pillar(int i) { return PressAt(kMain + "pillars/pillar_" + std::to_string(i)); }
    // Taps follow each other with no time between them, so the panel has to accept a tap while an
    // earlier pillar is still pulsing.
    void Play(const std::vector<int>& taps) {
        for (int i : taps) ASSERT_TRUE(Pillar(i)) << i;
    }

    TC_Game2_PingAnFu_EMS* panel_ = nullptr;
    AT_IssueTask_PAF_EMS* task_ = nullptr;
};

TEST_F(PillarsTest, TheOrderWithItsRepeatedPillarsWinsAndTheCloseWaitsForTheReward) {
    Play({0});
    EXPECT_EQ(panel_->idx, 0) << "pillars do nothing before the task is given";
    Arm();
    // Five of the six entries are played first, so that the last tap can be watched on its own:
    // its pulse, the pop-up and the completed task.
    Play({0, 3, 1, 1, 2});
    EXPECT_EQ(panel_->idx, 5);
    engine::Node* look = At(kMain + "pillars/pillar_2/look");
    ASSERT_TRUE(look);
    Play({2});
    StepSeconds(0.3);
    EXPECT_NEAR(look->LocalScale().x, 1.1f, 0.02f) << "a right tap pulses its pillar";
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd) << "completed at once, under the pop-up";
    EXPECT_TRUE(panel_->isGameOver);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    StepSeconds(3.5);
    EXPECT_TRUE(ShownAt(kMain)) << "the panel stays open after the pop-up";
    PressAt(kMain + "btn_Close");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "locked until the souvenir is taken";
    TakeReward(kGiver, "souvenir_2");
    ASSERT_TRUE(task_->isTaskGet);
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(PillarsTest, AWrongTapAfterThreeRightOnesRetriesFromTheFirstEntry) {
    Arm();
    // Three right taps bring idx to 3, where the order wants pillar 1 a second time, so pillar 2
    // is the wrong tap.
    Play({0, 3, 1, 2});
    CloseFailure();
    EXPECT_FALSE(task_->isTaskEnd);
    // Pillar 1 is the right entry at idx 3, so only the blocked input can keep idx from reaching
    // 4.
    Pillar(1);
    EXPECT_EQ(panel_->idx, 3) << "no taps count under the pop-ups";
    AnswerAgain(true);
    EXPECT_EQ(panel_->idx, 0);
    EXPECT_FALSE(panel_->isGameOver);
    // The full order wins only if idx went back to 0: at 3 the panel would want pillar 1, and this
    // first tap on pillar 0 would lose.
    Play({0, 3, 1, 1, 2, 2});
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
}

TEST_F(PillarsTest, GivingUpFailsTheTaskAndLeavesThePanelOpen) {
    Arm();
    Play({3});
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_TRUE(panel_->isGameOver);
    EXPECT_FALSE(panel_->isTriggerTask);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(ShownAt(kMain));
    // Pillar 0 is the right first entry and would raise idx to 1 if the panel still took taps.
    Pillar(0);
    EXPECT_EQ(panel_->idx, 0);
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
}

TEST_F(PillarsTest, ASkipAfterSomeRightTapsPlaysTheWholeOrderToAWin) {
    Arm();
    Play({0, 3});
    StepSeconds(0.5);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    // After two right taps the order wants pillar 1. Replaying from pillar 0 without resetting idx
    // would be a wrong tap, which the closed failure pop-up rules out, and the final idx of 6
    // shows a full count.
    ASSERT_TRUE(StepUntil([&] { return panel_->isGameOver; }, 3));
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
    EXPECT_FALSE(Failure()->IsOpen()) << "the played order makes no wrong tap";
    EXPECT_EQ(panel_->idx, 6);
}

TEST_F(PillarsTest, ATimeOutLeavesNoLiveSkipNorPillarsAndAReopeningOffersNoSkip) {
    Arm();
    Play({0, 3});
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain + "btn_Skip"));
    task_->TaskTimeOut();
    ASSERT_TRUE(FailReported(kSlot));
    const int ads = AdsShown();
    NextAd(engine::AdResult::Completed);
    PressAt(kMain + "btn_Skip");
    StepSeconds(3);
    EXPECT_EQ(AdsShown(), ads) << "no ad for an ended task";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_EQ(panel_->idx, 2) << "the skip played nothing";
    // At idx 2 these four taps would finish the order and win, so they prove that the pillars are
    // dead after the time-out. The tap on pillar 0 below is the opposite probe, a wrong tap that
    // must not lose either.
    Play({1, 1, 2, 2});
    EXPECT_EQ(panel_->idx, 2) << "the rest of the order counts no more";
    EXPECT_FALSE(Success()->IsOpen());
    Play({0});
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen()) << "a wrong tap opens no lose pop-ups";
    ASSERT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    ASSERT_FALSE(ShownAt(kMain));
    Tap("Game_EMS/EMS_ShiZhu");
    StepSeconds(1);
    ASSERT_TRUE(ShownAt(kMain));
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip")) << "no skip offered on reopening";
}

}  // namespace
