/*
 * Plays a fish-grilling panel by simulated taps and checks how it is won, lost, retried and given
 * up. The door opens the panel, the giver inside it starts the task, and the grill lights only
 * after a delay, so that order and the stepped time come first in each test. From then on the
 * panel lists cooked pits in cooked_idx, and a tending loop taps them while time runs. Results are
 * read from the public counters and flags of the panel and the task, and from the pictures shown.
 */
#include "cities/NMG/TC_Game3_XiaoMengGuBao_NMG.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/NMG/AT_IssueTask_XMGB_NMG.h"
#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

// Strings at namespace scope are initialised in the order they are defined, so kPanel must stay
// above kMain, and kMain above kGiver.
const std::string kPanel = "TC_Game3_XiaoMengGuBao_NMG";
const std::string kMain = kPanel + "/main/";
const std::string kGiver = kMain + "giver_4";
const std::string kDoor = "grill_door_4";
constexpr int kSlot = 4;

class FishGrillTest : public nmggamesb::NMGGamesBTest {
protected:
    void SetUp() override {
        NMGGamesBTest::SetUp();
        Finished({});
        LoadNMG();
        panel_ = Get<TC_Game3_XiaoMengGuBao_NMG>(kPanel);
        task_ = Get<AT_IssueTask_XMGB_NMG>("task_4");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
        // pointers without checking them again.
        ASSERT_TRUE(panel_ && task_);
    }
    // The door opens the panel; the giver in it starts the task, and the
    // grill lights 2 s later.
    void OpenAndStart() {
        Tap(kDoor);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
        Tap(kGiver);
        ASSERT_TRUE(task_->isTaskTrigger);
        StepSeconds(2.05);
    }
    bool Pit(int i) { return PressAt(kMain + "pits/pit_" + std::to_string(i)); }
    std::string Fish(int i) { return kMain + "pits/pit_" + std::to_string(i) + "/fish"; }
    // Taps every fish the moment it is cooked until `done`.
    bool TendUntil(const std::function<bool()>& done, double limit = 120) {
        return StepUntil(
            [&] {
                // The loop relies on a tap taking the front entry out of cooked_idx. A refused
                // press ends the wait at once instead of looping on the same entry, and isOver
                // stops it when a tap has ended the game.
                while (!panel_->isOver && !panel_->cooked_idx.empty())
                    if (!Pit(panel_->cooked_idx.front())) return true;
                return done();
            },
            limit);
    }

    TC_Game3_XiaoMengGuBao_NMG* panel_ = nullptr;
    AT_IssueTask_XMGB_NMG* task_ = nullptr;
};

TEST_F(FishGrillTest, TenTurnsThenFourFishInTheBagWinAndThePanelStaysUntilTheSouvenir) {
    Tap(kDoor);
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain));
    StepSeconds(8);
    EXPECT_TRUE(panel_->cooked_idx.empty()) << "nothing cooks before the trigger";
    EXPECT_TRUE(Pit(0));
    EXPECT_FALSE(panel_->isOver) << "an idle pit does nothing";
    Tap(kGiver);
    // 1.9 s and then 0.2 s more bracket the 2 s delay: nothing is tweening at 1.9 s, something is
    // at 2.1 s.
    StepSeconds(1.9);
    EXPECT_TRUE(panel_->tweens.empty()) << "the grill lights 2 s after the trigger";
    StepSeconds(0.2);
    ASSERT_FALSE(panel_->tweens.empty());

    ASSERT_TRUE(TendUntil([&] { return panel_->clickTime == 10; }));
    EXPECT_EQ(panel_->collectCount, 0) << "the first ten taps only turn";
    EXPECT_FALSE(panel_->isOver) << "a turned fish's old burn check finds it raw";
    Tap(kGiver);  // the request replayed
    // The condition never holds, so the fish are tended for the full 2.5 s. That outlasts the 2 s
    // lighting delay, and a restarted attempt would have put clickTime back to 0.
    TendUntil([] { return false; }, 2.5);
    EXPECT_EQ(panel_->clickTime, 10) << "a later giver tap does not restart the grill";
    ASSERT_TRUE(TendUntil([&] { return panel_->collectCount >= 1; }));
    int bagged = -1;
    for (int i = 0; i < 5; ++i)
        if (!ShownAt(Fish(i))) bagged = i;
    ASSERT_GE(bagged, 0) << "a bagged fish leaves its pit";
    EXPECT_TRUE(ShownAt(kMain + "pits/pit_" + std::to_string(bagged) + "/collected"));
    EXPECT_EQ(Get<engine::Image>(kMain + "bag")->GetSprite(), panel_->bagPics[1]);

    ASSERT_TRUE(TendUntil([&] { return panel_->isOver; }));
    EXPECT_EQ(panel_->collectCount, 4);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(kSlot));
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "no closing before the souvenir is taken";
    TakeReward(kGiver, "souvenir_4");
    EXPECT_TRUE(task_->isTaskGet);
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain));
    Tap(kDoor);
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "the door opens the panel at every state";
}

// The wrong tap is on a raw fish, or on a pit already emptied.
class FishGrillWrongTap : public FishGrillTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FishGrillWrongTap, LosesTheAttemptAndARetryStartsAFreshOne) {
    const bool onEmptiedPit = GetParam();
    OpenAndStart();
    int wrong = 0;
    // An emptied pit exists only after a fish has been bagged, so this case first plays on to the
    // first bagged fish; the raw case taps pit 0 straight after lighting.
    if (onEmptiedPit) {
        ASSERT_TRUE(TendUntil([&] { return panel_->collectCount == 1; }));
        for (int i = 0; i < 5; ++i)
            if (!ShownAt(Fish(i))) wrong = i;
    } else {
        ASSERT_TRUE(panel_->cooked_idx.empty()) << "every fish is raw for 3 s";
    }
    ASSERT_TRUE(Pit(wrong));
    EXPECT_TRUE(panel_->isOver);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
    EXPECT_EQ(FailureReason(), "鱼还没烤熟就被翻动了！");
    CloseFailure();
    AnswerAgain(true);
    ASSERT_TRUE(StepUntil([&] { return !panel_->isOver; }, 3))
        << "a new attempt 2 s after the retry";
    EXPECT_EQ(panel_->clickTime, 0);
    EXPECT_EQ(panel_->collectCount, 0);
    EXPECT_TRUE(panel_->cooked_idx.empty());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ShownAt(Fish(i))) << "pit " << i;
    // The old attempt's delays died with it: the new one plays on.
    ASSERT_TRUE(TendUntil([&] { return panel_->clickTime == 5; }));
    EXPECT_FALSE(panel_->isOver);
}

INSTANTIATE_TEST_SUITE_P(RawOrEmptied, FishGrillWrongTap, ::testing::Bool());

TEST_F(FishGrillTest, AFishBurnsWhileThePanelIsClosedAndGivingUpFailsTheTask) {
    OpenAndStart();
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_FALSE(ShownAt(kMain));
    ASSERT_TRUE(StepUntil([&] { return panel_->isOver; }, 10)) << "cooked by 7 s, burnt 2 s later";
    int burnt = 0;
    // The first burnt fish ends the game, so exactly one pit may show the burnt picture.
    for (int i = 0; i < 5; ++i)
        if (Get<engine::Image>(Fish(i))->GetSprite() == panel_->fishPics[2]) ++burnt;
    EXPECT_EQ(burnt, 1);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
    EXPECT_EQ(FailureReason(), "鱼烤焦了！");
    CloseFailure();
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
    // 12 s is longer than the 9 s a fish needs to cook and burn, so a timer left over from the
    // lost attempt would have fired by now.
    StepSeconds(12);
    EXPECT_FALSE(Failure()->IsOpen()) << "the lost attempt raises nothing more";
}

}  // namespace
