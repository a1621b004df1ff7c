// Lhasa's games: the four-digit lock, the pointer on three floors, the
// weighing and the train's scripted scene.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "cities/LS/AT_Issue_FoXiangShouBan.h"
#include "cities/LS/AT_Issue_WuZeiJinQi.h"
#include "cities/LS/AT_Issue_YouSuTong.h"
#include "cities/LS/AT_Issue_ZangXiang.h"
#include "cities/LS/AT_TriggerElement_LS.h"
#include "cities/LS/Game1_TC_Collider_LS.h"
#include "cities/LS/Game3_TC_LS.h"
#include "cities/LS/TC_Game0_FXSB_LS.h"
#include "cities/LS/TC_Game1_ZX_LS.h"
#include "cities/LS/TC_Game2_YST_LS.h"
#include "cities/LS/TC_Game3_WZJQ_LS.h"
#include "tests/cities/LS/LSSceneFixture.h"

namespace {

using namespace lsscene;
using Pointer = TC_Game1_ZX_LS;
using Weighing = TC_Game2_YST_LS;

TEST(LSGameRules, TheZoneFlipsFrom90To269AndTheTurnQuickensByFloor) {
    // The angles are whole degrees, and 89, 90, 269 and 270 pin down both edges: 90 and 269 are
    // still flipped, while 89 and 270 are not.
    for (int a : {0, 45, 89, 270, 300, 359}) EXPECT_EQ(Pointer::ZoneScale(a), 1.f) << a;
    for (int a : {90, 180, 269}) EXPECT_EQ(Pointer::ZoneScale(a), -1.f) << a;
    EXPECT_EQ(Pointer::TurnSeconds(0), 4.f);
    EXPECT_EQ(Pointer::TurnSeconds(1), 3.f);
    EXPECT_EQ(Pointer::TurnSeconds(2), 2.f);
}

TEST(LSGameRules, EachKindHasItsWeightAndTheEightMakeAHundred) {
    const auto& w = Weighing::kNeedWeights;
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), Weighing::kTotal);
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(Weighing::RightWeight(k, w[k])) << k;
        // Five too much is refused for every kind, so a weight that is merely close or above the
        // need does not pass.
        EXPECT_FALSE(Weighing::RightWeight(k, w[k] + 5)) << k;
    }
    // The kinds run from 0 to 7. An index on either side of that range has no right weight, and
    // the call must answer false instead of reading beyond the table.
    EXPECT_FALSE(Weighing::RightWeight(8, 20));
    EXPECT_FALSE(Weighing::RightWeight(-1, 20));
}

class LSGamesTest : public LSSceneTest {
protected:
    void SetUp() override {
        LSSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
};

// ---- the lock (slot 0) ---------------------------------------------------------------------

TEST_F(LSGamesTest, TheLockOpensOnceGivenAndWinsTheMomentItReadsTheCode) {
    auto* task = Get<AT_Issue_FoXiangShouBan>("task_0");
    auto* lock = PanelOf<TC_Game0_FXSB_LS>("TC_Game0_FXSB_LS");
    ASSERT_TRUE(task && lock);
    Tap("cabinet_0");
    // The panel gets the same 0.6 s as after the granted tap below, so its absence here is not
    // just a matter of time.
    StepSeconds(0.6);
    EXPECT_FALSE(PanelShown(kLockPanel)) << "the cabinet waits for the grant";
    Ask(0, 0.5);
    ASSERT_TRUE(TapOn("cabinet_0"));
    StepSeconds(0.6);
    ASSERT_TRUE(PanelShown(kLockPanel));
    EXPECT_TRUE(ShownAt(kLockPanel + "btn_Skip"));
    // The digit starts at 0, so nine presses bring it to 9, and a tenth wraps it round to 0.
    PressTimes(kLockPanel + "digit_0", 9);
    EXPECT_EQ(lock->Digit(0), 9);
    PressAt(kLockPanel + "digit_0");
    EXPECT_EQ(lock->Digit(0), 0) << "9 steps round to 0";
    // The digits are set to 2, 7, 1 and 5, while the lock opens at 2, 7, 1 and 6. The last digit
    // stops one short, so the single press after the check is the one that wins, with no
    // confirming button.
    PressTimes(kLockPanel + "digit_0", 2);
    PressTimes(kLockPanel + "digit_1", 7);
    PressTimes(kLockPanel + "digit_2", 1);
    PressTimes(kLockPanel + "digit_3", 5);
    EXPECT_FALSE(Success()->IsOpen());
    PressAt(kLockPanel + "digit_3");
    EXPECT_TRUE(Success()->IsOpen());
    PressAt(kLockPanel + "digit_3");
    EXPECT_EQ(lock->Digit(3), 6) << "the open lock takes no more taps";
    StepSeconds(4);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(PanelShown(kLockPanel));
    EXPECT_FALSE(BoxOn("cabinet_0"));
}

// ---- the pointer (slot 1) ------------------------------------------------------------------

class LSPointerTest : public LSGamesTest {
protected:
    // Every pointer test starts on floor 0 with the task granted and the needle already turning.
    // The start button has to be pressed here because opening the panel is only the first step.
    void SetUp() override {
        LSGamesTest::SetUp();
        task_ = Get<AT_Issue_ZangXiang>("task_1");
        panel_ = PanelOf<Pointer>("TC_Game1_ZX_LS");
        ASSERT_TRUE(task_ && panel_);
        Ask(1, 0.5);
        ASSERT_TRUE(TapOn("mask_1_0"));
        StepSeconds(0.6);
        ASSERT_TRUE(PanelShown(kPointerPanel));
        ASSERT_TRUE(PressAt(kPointerPanel + "btn_Start"));
        StepSeconds(0.1);
    }
    bool Inside() const { return panel_->collider_comp->isShow; }
    // Stops the needle inside (or outside) the zone.
    void StopWhen(bool inside) {
        // The 5 s limit is longer than the slowest turn of 4 s, so a full round fits into it. The
        // extra 0.02 s move the needle off the very edge. If that carried it over the other edge,
        // the wait is repeated before the press.
        ASSERT_TRUE(StepUntil([&] { return Inside() == inside; }, 5));
        StepSeconds(0.02);
        if (Inside() != inside) ASSERT_TRUE(StepUntil([&] { return Inside() == inside; }, 5));
        ASSERT_TRUE(PressAt(kPointerPanel + "btn_Stop"));
    }

    AT_Issue_ZangXiang* task_ = nullptr;
    Pointer* panel_ = nullptr;
};

TEST_F(LSPointerTest, ThreeStopsInTheZoneClimbTheFloorsAndWin) {
    EXPECT_TRUE(panel_->IsTurning());
    // ZoneScale() takes whole degrees, so the angle is cut to an int before the comparison.
    EXPECT_EQ(At(kPointerPanel + "zoneHolder/zone")->LocalScale().x,
              Pointer::ZoneScale(static_cast<int>(panel_->rotate)));
    PressAt(kPointerPanel + "btn_Next");
    EXPECT_EQ(panel_->floor_idx, 0) << "the next button waits for a stop in the zone";
    for (int floor = 0; floor < 3; ++floor) {
        StopWhen(true);
        EXPECT_TRUE(panel_->isClick) << floor;
        ASSERT_TRUE(PressAt(kPointerPanel + "btn_Next"));
        // The third floor has none above it. There the next button finishes the game instead of
        // raising floor_idx, so the number is checked only for the first two.
        if (floor < 2) EXPECT_EQ(panel_->floor_idx, floor + 1);
    }
    EXPECT_TRUE(ShownAt(kPointerPanel + "btn_Next/done"));
    EXPECT_TRUE(task_->isTaskEnd) << "the win completes at once";
    // The task ends at once, but the panel stays for its closing scene: the goods are shown after
    // 3.5 s, and the panel is gone 2.5 s later.
    StepSeconds(3.5);
    EXPECT_TRUE(ShownAt(kPointerPanel + "goods"));
    StepSeconds(2.5);
    EXPECT_FALSE(PanelShown(kPointerPanel));
    Tap("mask_1_1");
    StepSeconds(0.6);
    EXPECT_FALSE(PanelShown(kPointerPanel)) << "the masks open nothing once it is over";
}

TEST_F(LSPointerTest, AStopOutsideLosesAndTheRetryKeepsTheFloor) {
    // One floor is climbed first, so that a retry that keeps floor 1 can be told from one that
    // starts again at floor 0.
    StopWhen(true);
    PressAt(kPointerPanel + "btn_Next");
    StopWhen(false);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
    EXPECT_EQ(FailureReason(), Text(Pointer::kFailText));
    CloseFailureAndAnswer(true);
    EXPECT_EQ(panel_->floor_idx, 1);
    EXPECT_TRUE(panel_->IsTurning());
    EXPECT_TRUE(ShownAt(kPointerPanel + "btn_Next/next"));
}

TEST_F(LSPointerTest, AReopenedPanelTurnsOnAtTheFloorsPeriodWithOneTurnOnly) {
    PressAt(kPointerPanel + "btn_Close");
    StepSeconds(0.6);
    EXPECT_FALSE(panel_->IsTurning()) << "closing pauses the turn";
    // The angle is read once the panel has closed. At 4 s a turn, a needle still running would
    // move a quarter turn in the next second, so an equal angle proves the pause.
    const float angle = At(kPointerPanel + "pointer")->LocalEulerAngles().z;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(At(kPointerPanel + "pointer")->LocalEulerAngles().z, angle);
    ASSERT_TRUE(TapOn("mask_1_1"));
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->IsTurning()) << "it turns on from where it stopped";
    // The resumed turn still has the full 4 s of floor 0, not the time that was left when it
    // paused. After the next floor is reached the same tweener must report 3 s.
    EXPECT_FLOAT_EQ(panel_->tweener.Duration(), Pointer::TurnSeconds(0));
    StopWhen(true);
    PressAt(kPointerPanel + "btn_Next");
    EXPECT_FLOAT_EQ(panel_->tweener.Duration(), Pointer::TurnSeconds(1));
}

// ---- the weighing (slot 2) -----------------------------------------------------------------

class LSWeighingTest : public LSGamesTest {
protected:
    // The task is not granted here, because one test first checks that nothing answers without it.
    // The panel must be open before the grant, since the giver stands inside it.
    void SetUp() override {
        LSGamesTest::SetUp();
        task_ = Get<AT_Issue_YouSuTong>("task_2");
        panel_ = PanelOf<Weighing>("TC_Game2_YST_LS");
        ASSERT_TRUE(task_ && panel_);
        Tap("bucket_2");
        StepSeconds(0.6);
        ASSERT_TRUE(PanelShown(kWeighPanel));
    }
    static std::string Food(int k) { return kWeighPanel + "content/food_" + std::to_string(k); }
    // An ingredient is selected, weighed if asked, and then dropped into the bucket. Weighing is
    // optional and does not change the result. The 0.7 s let the drop finish before the next
    // ingredient is pressed.
    void Put(int k, bool weigh = false) {
        ASSERT_TRUE(PressAt(Food(k))) << k;
        if (weigh) ASSERT_TRUE(PressAt(kWeighPanel + "scale"));
        ASSERT_TRUE(PressAt(kWeighPanel + "bucket"));
        StepSeconds(0.7);
    }

    AT_Issue_YouSuTong* task_ = nullptr;
    Weighing* panel_ = nullptr;
};

TEST_F(LSWeighingTest, EightRightWeightsMakeAHundredAndThePanelWaitsForTheSouvenir) {
    PressAt(Food(0));
    EXPECT_EQ(panel_->seletedIdx, -1) << "nothing answers before the grant";
    Ask(kWeighPanel + "giver_2", 0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    PressAt(Food(3));
    PressAt(kWeighPanel + "scale");
    EXPECT_EQ(panel_->Shown(), 10);
    // Food 3 lies on the scale at this point. Pressing it again must leave it selected, which its
    // size of 1.2 shows, so that the bucket press can still take it.
    PressAt(Food(3));
    EXPECT_EQ(panel_->seletedIdx, 3) << "the selected one again is put back and selected";
    EXPECT_FLOAT_EQ(At(Food(3))->LocalScale().x, 1.2f);
    ASSERT_TRUE(PressAt(kWeighPanel + "bucket"));
    StepSeconds(0.7);
    // Food 3 is already in the bucket, so these six make seven. The task must still be open then,
    // and food 6 as the eighth brings the total to 100. The order of the kinds does not matter.
    for (int k : {7, 0, 1, 2, 4, 5}) Put(k, k == 7);
    EXPECT_FALSE(task_->isTaskEnd);
    Put(6);
    EXPECT_EQ(panel_->total_weight, 100);
    EXPECT_TRUE(task_->isTaskEnd);
    // The win alone does not free the panel. It stays locked until the souvenir has been taken
    // from the giver inside it, who could not be reached once the panel was closed.
    EXPECT_TRUE(panel_->IsCloseLocked());
    ASSERT_TRUE(TakeReward(kWeighPanel + "giver_2", *task_));
    EXPECT_FALSE(panel_->IsCloseLocked());
}

TEST_F(LSWeighingTest, AWrongWeightFailsAtOnceAndTakesNothingMoreUntilTheRetry) {
    Ask(kWeighPanel + "giver_2", 0.5);
    // A right ingredient goes in first, so the retry has something to undo: the total must fall
    // back to 0 and food 0 must return at its normal size.
    Put(0);
    Put(8);  // butter at 15, not 20
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
    EXPECT_EQ(FailureReason(), Text(Weighing::kFailText));
    PressAt(Food(1));
    EXPECT_EQ(panel_->seletedIdx, -1) << "nothing is taken before the retry";
    CloseFailureAndAnswer(true);
    EXPECT_EQ(panel_->total_weight, 0);
    EXPECT_TRUE(panel_->isCanSelected);
    EXPECT_FLOAT_EQ(At(Food(0))->LocalScale().x, 1) << "every ingredient is back";
}

TEST_F(LSWeighingTest, AGiveUpOrATimeOutLeavesTheGameOver) {
    Ask(kWeighPanel + "giver_2", 0.5);
    task_->TaskTimeOut();
    StepSeconds(0.3);
    EXPECT_TRUE(panel_->isOver);
    PressAt(Food(1));
    EXPECT_EQ(panel_->seletedIdx, -1);
}

// ---- the train (slot 3) --------------------------------------------------------------------

class LSTrainTest : public LSGamesTest {
protected:
    // The giver is inside the train panel, so the train is tapped before the task can be granted.
    // From the grant on, the close button is hidden while the scene plays.
    void SetUp() override {
        LSGamesTest::SetUp();
        task_ = Get<AT_Issue_WuZeiJinQi>("task_3");
        panel_ = PanelOf<TC_Game3_WZJQ_LS>("TC_Game3_WZJQ_LS");
        ASSERT_TRUE(task_ && panel_);
        ASSERT_TRUE(TapOn("train_3"));
        StepSeconds(0.6);
        EXPECT_FALSE(task_->isDiver) << "the train stops coming by";
        ASSERT_TRUE(PanelShown(kTrainPanel));
        Ask(kTrainPanel + "quolim_3", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        EXPECT_FALSE(ShownAt(kTrainPanel + "btn_Close"));
    }
    // The windows count from 0 in the node names, so tc_0 is the first question. The answers that
    // carry the scene on are 3 in window 0 and 2 in window 1.
    bool Answer(int window, int answer) {
        return PressAt(kTrainPanel + "tc_" + std::to_string(window) + "/answer_" +
                       std::to_string(answer));
    }

    AT_Issue_WuZeiJinQi* task_ = nullptr;
    TC_Game3_WZJQ_LS* panel_ = nullptr;
};

TEST_F(LSTrainTest, TheScenePlaysToPoliceWhoHandsOverTheSouvenir) {
    ASSERT_TRUE(TapOn(kTrainPanel + "items/nishu"));
    StepSeconds(0.3);
    EXPECT_TRUE(ShownAt(kTrainPanel + "tc_0"));
    EXPECT_FALSE(BoxOn(kTrainPanel + "items/passenger_0")) << "the scene's taps wait";
    ASSERT_TRUE(Answer(0, 3));
    StepSeconds(3.5);
    ASSERT_TRUE(ShownAt(kTrainPanel + "tc_1"));
    ASSERT_TRUE(Answer(1, 2));
    // The result of this early press is not checked. The talk must still run to its end and reach
    // the same line counts, and the money is pressed again only after that.
    PressAt(kTrainPanel + "money");
    // Sixteen lines of 2 s, each with its fade in and out.
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kTrainPanel + "items/jiefei2/marker"); }, 60));
    EXPECT_EQ(panel_->pastren_chat_idx, 8);
    EXPECT_EQ(panel_->quolim_chat_idx, 7);
    ASSERT_TRUE(PressAt(kTrainPanel + "money"));
    ASSERT_TRUE(StepUntil([&] { return panel_->Laughing(); }, 15));
    // The tap may be refused or may land without effect, and both are right. The check fails only
    // if it lands and is counted.
    EXPECT_FALSE(TapOn(kTrainPanel + "items/passenger_2") && panel_->clickTotalTimes > 0);
    EXPECT_EQ(panel_->clickTotalTimes, 0) << "the last passenger waits for the others";
    // The first two passengers raise the count to 2, and only then does the last one answer and
    // lead to the end of the scene.
    ASSERT_TRUE(TapOn(kTrainPanel + "items/passenger_0"));
    ASSERT_TRUE(TapOn(kTrainPanel + "items/passenger_1"));
    EXPECT_EQ(panel_->clickTotalTimes, 2);
    ASSERT_TRUE(TapOn(kTrainPanel + "items/passenger_2"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 20));
    StepSeconds(0.5);
    // The souvenir is handed over by the police figure and not by the giver who started the task.
    // The cast brings both pointers to the same base type for the comparison.
    EXPECT_EQ(task_->triggerEle.Get(), static_cast<AT_TriggerElement*>(panel_->police.Get()));
    EXPECT_TRUE(panel_->IsCloseLocked());
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(3));
    EXPECT_FALSE(panel_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(kTrainPanel + "btn_Close"));
}

TEST_F(LSTrainTest, AWrongAnswerFailsAndTheRetryStartsAgainAtNishu) {
    TapOn(kTrainPanel + "items/nishu");
    StepSeconds(0.3);
    ASSERT_TRUE(Answer(0, 3));
    StepSeconds(3.5);
    // The scene is carried to the second window before the wrong answer. Finding the first window
    // again after the retry then proves a start from the beginning and not from the failed
    // question.
    ASSERT_TRUE(Answer(1, 0));
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
    EXPECT_EQ(FailureReason(), Text(TC_Game3_WZJQ_LS::kFailText));
    CloseFailureAndAnswer(true);
    EXPECT_FALSE(ShownAt(kTrainPanel + "tc_0"));
    ASSERT_TRUE(TapOn(kTrainPanel + "items/nishu"));
    StepSeconds(0.3);
    EXPECT_TRUE(ShownAt(kTrainPanel + "tc_0")) << "window 1 again";
}

TEST_F(LSTrainTest, ATimeOutStopsTheSceneAndItsEndCompletesNothing) {
    TapOn(kTrainPanel + "items/nishu");
    StepSeconds(0.3);
    Answer(0, 3);
    StepSeconds(3.5);
    Answer(1, 2);
    StepSeconds(4);
    task_->TaskTimeOut();
    // The line count is read after the time out, so it is the last one allowed. The lines take 2 s
    // each, so a talk still running would add several in the next 10 s.
    const int said = panel_->pastren_chat_idx;
    StepSeconds(10);
    EXPECT_EQ(panel_->pastren_chat_idx, said) << "the exchange stops";
    EXPECT_TRUE(ShownAt(kTrainPanel + "btn_Close"));
    // The end of the scene must not even try to complete the ended task, so the log may not hold
    // the message about an ignored completion.
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
}

}  // namespace
