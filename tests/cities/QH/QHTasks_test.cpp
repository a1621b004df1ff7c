// Qinghai's tasks in the shipped scene, played by taps: the equipment
// choice's retry and win, the queue's order, the fading pictures, the
// signal machine's hint and time-out, the gas button's time-out and skip,
// the door's arming and give-up, the experiments' give-up and the story's
// last stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/QH/AT_IssueTask_HXCP_QH.h"
#include "cities/QH/AT_IssueTask_JB_QH.h"
#include "cities/QH/AT_IssueTask_KLYYS_QH.h"
#include "cities/QH/AT_IssueTask_MCZ_QH.h"
#include "cities/QH/AT_IssueTask_NBEJ_QH.h"
#include "cities/QH/AT_IssueTask_RGTK_QH.h"
#include "cities/QH/AT_IssueTask_YHTK_QH.h"
#include "cities/QH/AT_TaskBase_FCMX_QH.h"
#include "cities/QH/AT_TaskItem_YHTK_QH.h"
#include "cities/QH/Game6_KLYYS.h"
#include "engine/ui/Image.h"
#include "platform/Vibration.h"
#include "tests/cities/QH/QHSceneFixture.h"

namespace {

using qhscene::QHSceneTest;

std::string In(const std::string& panel, const std::string& path) {
    return cityscene::kPanels + panel + "/main/" + path;
}

class QHTasks : public QHSceneTest {
protected:
    // False both when no Image is found at the path and when the one found does not take raycasts.
    static bool TakesTaps(const std::string& path) {
        auto* img = Get<engine::Image>(path);
        return img && img->RaycastTarget();
    }
};

// ---- the equipment choice ---------------------------------------------------------------

const std::string kSite = "Game6_KLYYS";

class QHEquipmentChoice : public QHTasks {
protected:
    // Brings the task to its first round: the site's panel is opened from the scene first, because
    // this task's giver sits inside the panel and not on the map. Tests set chooseState after this
    // and before the first pick.
    void Give() {
        Visit();
        task_ = TaskAt<AT_IssueTask_KLYYS_QH>(6);
        ASSERT_TRUE(task_);
        Tap("QH_KaoGu");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kSite));
        EXPECT_FALSE(ShownAt(In(kSite, "btn_Skip"))) << "no skip before the task is given";
        Ask(In(kSite, "giver_6"), 0.5);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    // One round: the handle from round 1 on, the car's run, then bubble k.
    void Pick(int k) {
        // Round 0 starts its car without the handle. From round 1 on the handle has to be ready
        // and pressed first, or the bubbles never open and the wait below runs out.
        if (task_->roundTimes >= 1) {
            ASSERT_TRUE(StepUntil([] { return TakesTaps(In(kSite, "handle")); }));
            ASSERT_TRUE(PressButton(In(kSite, "handle")));
        }
        const std::string pick = In(kSite, "paopao_" + std::to_string(k) + "/pick");
        ASSERT_TRUE(StepUntil([&] { return TakesTaps(pick); }, 20)) << task_->roundTimes;
        ASSERT_TRUE(PressButton(pick));
        EXPECT_FALSE(PressButton(pick)) << "both bubbles close at the first pick";
        StepSeconds(0.1);
    }
    void PickAll(const std::vector<int>& bubbles) {
        for (int k : bubbles) Pick(k);
    }

    AT_IssueTask_KLYYS_QH* task_ = nullptr;
};

TEST_F(QHEquipmentChoice, ANegativeChanceFailsAndTheRetryKeepsTheConditions) {
    Give();
    // Condition 0 everywhere; the worst picks sum to -0.7: no draw can win.
    task_->chooseState = {0, 0, 0, 0};
    // Bubble k of round r corresponds to pick 2r + k in the probability table, so these are picks
    // 0, 2, 5 and 7, whose sum under condition 0 is -0.7.
    PickAll({0, 0, 1, 1});
    EXPECT_NEAR(task_->successProbability, -0.7f, 1e-5);
    CloseFailureSaying(AT_IssueTask_KLYYS_QH::kLostText, AT_IssueTask_KLYYS_QH::kAgainText, 5);
    AnswerAgain(true);
    // A retry clears the round count and the sum but leaves the conditions as they were, so the
    // player meets the same puzzle again.
    EXPECT_EQ(task_->chooseState, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(task_->roundTimes, 0);
    EXPECT_EQ(task_->successProbability, 0);
    // The car runs again by itself; the slot's time-out then ends the game.
    Pick(1);
    // The time-out comes between rounds, with one pick made and the next round still to start, so
    // what is tested is that nothing already under way opens it.
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(In(kSite, "btn_Skip")));
    EXPECT_FALSE(TakesTaps(In(kSite, "handle")));
    // The count is read after the time-out and compared 15 s later, so it is progress after the
    // end that would fail here.
    const int round = task_->roundTimes;
    StepSeconds(15);
    EXPECT_FALSE(TakesTaps(In(kSite, "paopao_0/pick"))) << "no round starts after the time-out";
    EXPECT_EQ(task_->roundTimes, round);
}

TEST_F(QHEquipmentChoice, TheBestPicksUnderConditionOneAlwaysWinAndThePanelWaitsForTheSouvenir) {
    Give();
    task_->chooseState = {1, 1, 1, 1};
    // These are picks 1, 2, 5 and 7, which sum to 1.0 under condition 1. That wins with draw 100
    // as well, so the test needs no fixed seed.
    PickAll({1, 0, 1, 1});
    EXPECT_NEAR(task_->successProbability, 1.0f, 1e-5);
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 15));
    EXPECT_TRUE(PanelShown(kSite));
    // The task has ended but the souvenir is still on its giver inside this panel; the close
    // button returns only once it is taken.
    EXPECT_FALSE(ShownAt(cityscene::kPanels + kSite + "/main/btn_Close"));
    EXPECT_TRUE(TakeReward(In(kSite, "giver_6"), *task_));
    EXPECT_TRUE(Taken(6));
    EXPECT_TRUE(ShownAt(cityscene::kPanels + kSite + "/main/btn_Close"));
}

TEST_F(QHEquipmentChoice, AWatchedSkipAdWinsFromTheFirstRoundAndARefusedOneChangesNothing) {
    Give();
    const std::string skip = In(kSite, "btn_Skip");
    ASSERT_TRUE(StepUntil([&] { return ShownAt(skip); }, 20)) << "offered after the first car run";
    // The ad's result has to be set before the press, since the press is what plays the ad.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(skip));
    StepSeconds(1);
    // An ad broken off leaves the skip on offer and the round unchanged, so the same button can be
    // pressed again below.
    EXPECT_TRUE(task_->CanSkip());
    EXPECT_EQ(task_->roundTimes, 0);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(skip));
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 15));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(ShownAt(skip));
}

// ---- the queue ---------------------------------------------------------------------------

TEST_F(QHTasks, TheQueueCountsOnlyThePersonInTurnAndATimeOutCountsNoLateLeave) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_YHTK_QH>(8);
    ASSERT_TRUE(task);
    // Read before the task is given, because giving it replaces the line; the time-out must bring
    // this one back.
    const std::string before = task->ATelements[0]->chatStr;
    Ask(8, 2.6);
    EXPECT_EQ(task->ATelements[0]->chatStr, Text(3228));
    ASSERT_TRUE(TapOn(Item(8, 2)));
    StepSeconds(2.5);
    // Person 2 is tapped while person 0 is in turn. The wait is long enough for a leave to have
    // counted, as 2.2 s suffices for person 0 below.
    EXPECT_EQ(task->nowCount, 0) << "out of turn: only a line";
    ASSERT_TRUE(TapOn(Item(8, 0)));
    EXPECT_FALSE(TapOn(Item(8, 0))) << "the person in turn takes one tap";
    StepSeconds(2.2);
    EXPECT_EQ(task->nowCount, 1);
    ASSERT_TRUE(TapOn(Item(8, 1)));
    // Person 1 has been tapped but is still leaving, so its count is pending when the task closes.
    // The count must stay at 1 even after the leave would have finished.
    task->TaskTimeOut();
    StepSeconds(2.5);
    EXPECT_EQ(task->nowCount, 1) << "a leave after the time-out counts nothing";
    EXPECT_EQ(task->ATelements[0]->chatStr, before);
    EXPECT_EQ(Get<AT_TaskItem_YHTK_QH>(Item(8, 3))->colorIndex, 0);
}

// ---- the fading pictures --------------------------------------------------------------------

TEST_F(QHTasks, APictureCountsAtItsNinthTap) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_RGTK_QH>(9);
    ASSERT_TRUE(task);
    Ask(9, 2.6);
    // The count is checked after every tap, so a picture that went at the eighth tap would fail as
    // surely as one that needed a tenth.
    for (int tap = 1; tap <= 9; ++tap) {
        ASSERT_TRUE(TapOn(Item(9, 0))) << tap;
        StepSeconds(0.3);
        EXPECT_EQ(task->nowCount, tap == 9 ? 1 : 0) << tap;
    }
    EXPECT_FALSE(BoxOn(Item(9, 0)));
}

// ---- the signal machine ----------------------------------------------------------------------

TEST_F(QHTasks, TheHintOpensAfterTheSixthTurnAndTheTimeOutStopsThePattern) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_HXCP_QH>(0);
    ASSERT_TRUE(task);
    Tap(Giver(0));
    // The hint is due at 19 s. The two checks at 18.5 and 19.5 s stand on either side of it.
    StepSeconds(18.5);
    EXPECT_FALSE(BoxOn("QH_PaoPao_0"));
    StepSeconds(1);
    EXPECT_TRUE(BoxOn("QH_PaoPao_0"));
    EXPECT_TRUE(task->IsPatternRunning());
    task->TaskTimeOut();
    // The pattern must stop within the time-out call itself, while the bubble is given half a
    // second to close.
    EXPECT_FALSE(task->IsPatternRunning());
    StepSeconds(0.5);
    EXPECT_FALSE(BoxOn("QH_PaoPao_0"));
}

// ---- the gas button ----------------------------------------------------------------------------

TEST_F(QHTasks, EachGasRoundVibratesOnceAndATimeOutStopsTheBar) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_JB_QH>(5);
    ASSERT_TRUE(task);
    // The count is shared by the whole program, so it is cleared here to keep vibrations from
    // earlier tests out of it.
    Vibration::ResetCount();
    Ask(5, 2.6);
    // The flag isStart is true only while the bar is running; before that the gas button's round
    // has not begun.
    ASSERT_TRUE(StepUntil([task] { return task->isStart; }, 8));
    EXPECT_EQ(Vibration::Count(), 1);
    ASSERT_TRUE(PressButton(In("Game5_JB", "gas")));
    const float fill = task->Fill();
    task->TaskTimeOut();
    StepSeconds(1);
    EXPECT_FALSE(task->isStart);
    EXPECT_FALSE(PressButton(In("Game5_JB", "gas")));
    // Exact equality is meant, even for floats: a stopped bar does no more arithmetic. Still
    // running, it would have lost 0.2 in that second.
    EXPECT_EQ(task->Fill(), fill);
}

TEST_F(QHTasks, TheGasBarHoldsWhileASkipAdPlaysAndAWatchedOneWins) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_JB_QH>(5);
    ASSERT_TRUE(task);
    Ask(5, 2.6);
    ASSERT_TRUE(StepUntil([task] { return task->isStart; }, 8));
    const std::string skip = In("Game5_JB", "btn_Skip");
    ASSERT_TRUE(ShownAt(skip));
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(skip));
    // Without this hold the bar could drain and fail the round behind the ad.
    EXPECT_FALSE(task->isStart) << "the bar holds while the ad plays";
    StepSeconds(1);
    EXPECT_TRUE(task->isStart) << "an unwatched ad lets it drain on";
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(skip));
    ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 6));
    EXPECT_FALSE(task->isStart);
}

// ---- the door ----------------------------------------------------------------------------------

TEST_F(QHTasks, TheDoorWaitsForSlotOneAndAGiveUpLeavesTheLockDeadUnfailed) {
    Visit();
    Tap("QH_MiMaSuo");
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown("Game2_FCMX")) << "slot 1 not done: the lock does nothing";
    Visit({1});
    // Fetched after the second visit, so the pointer belongs to the scene that is now loaded.
    auto* door = TaskAt<AT_TaskBase_FCMX_QH>(2);
    ASSERT_TRUE(door && door->isStart);
    ASSERT_TRUE(TapOn("QH_MiMaSuo"));
    StepSeconds(0.5);
    ASSERT_TRUE(PanelShown("Game2_FCMX"));
    // A wrong code: each typed digit one above the right one.
    for (int d : door->password)
        ASSERT_TRUE(PressButton(In("Game2_FCMX", "keys/key_" + std::to_string((d + 1) % 10))));
    // Each digit was typed as (d + 1) % 10, so 9 becomes 0 and no position is right. The failure
    // opens by itself after the last digit; there is no confirming key.
    CloseFailureSaying(3240, 3239);
    AnswerAgain(false);
    EXPECT_FALSE(door->isStart);
    EXPECT_FALSE(BoxOn("QH_MiMaSuo"));
    // Giving up here closes the lock without reporting a failed task, unlike the experiments,
    // whose give-up is reported.
    EXPECT_FALSE(FailReported(2));
}

TEST_F(QHTasks, TheRightDoorCodeOpensTheDoorAndShowsTheSouvenir) {
    Visit({1});
    auto* door = TaskAt<AT_TaskBase_FCMX_QH>(2);
    ASSERT_TRUE(door);
    StepSeconds(31);  // the marks have moved once more: the code is the current one
    ASSERT_TRUE(TapOn("QH_MiMaSuo"));
    StepSeconds(0.5);
    // The code is read only now because the moving marks change it; one read before the wait could
    // be out of date.
    for (int d : door->password)
        ASSERT_TRUE(PressButton(In("Game2_FCMX", "keys/key_" + std::to_string(d))));
    ASSERT_TRUE(StepUntil([] { return ShownAt("QH_MenKai"); }, 8));
    ASSERT_TRUE(TakeSouvenir(*door));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(2));
}

// ---- the experiments and the story
// ------------------------------------------------------------------

TEST_F(QHTasks, AGiveUpAfterAWrongPickStartsTheExperimentsOver) {
    // A saved 1 makes the visit start at the second experiment.
    Visit({}, R"({"TestTimes":1})");
    auto* task = TaskAt<AT_IssueTask_NBEJ_QH>(7);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->nowRightChoose, 1) << "experiment 2's answer is always button 1";
    Tap("QH_ShiYanTai");
    StepSeconds(0.5);
    Ask(In("Game7_NBEJ", "giver_7"), 2.6);
    // Button 0 is wrong because the answer is button 1.
    ASSERT_TRUE(PressButton(In("Game7_NBEJ", "choice_0")));
    CloseFailureSaying(AT_IssueTask_NBEJ_QH::kWrongText, AT_IssueTask_NBEJ_QH::kAgainText);
    AnswerAgain(false);
    // The give-up overwrites the saved 1 with -1, so the progress made before is lost.
    EXPECT_EQ(Record(), R"({"TestTimes":-1})");
    EXPECT_TRUE(FailReported(7));
}

TEST_F(QHTasks, ASkipDuringTheFirstExperimentFinishesTheSeriesUnsaved) {
    Visit();
    auto* task = TaskAt<AT_IssueTask_NBEJ_QH>(7);
    ASSERT_TRUE(task);
    Tap("QH_ShiYanTai");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(In("Game7_NBEJ", "btn_Skip"))) << "not given yet";
    Ask(In("Game7_NBEJ", "giver_7"), 2.6);
    ASSERT_TRUE(ShownAt(In("Game7_NBEJ", "btn_Skip")));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(In("Game7_NBEJ", "btn_Skip")));
    ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 6));
    // The quoted "0" was written into the empty record while the visit loaded, and the skip leaves
    // it as it stood.
    EXPECT_EQ(Record(), R"({"TestTimes":"0"})") << "a skip writes no progress";
    EXPECT_TRUE(TakeReward(In("Game7_NBEJ", "giver_7"), *task));
    EXPECT_TRUE(Taken(7));
}

TEST_F(QHTasks, TheStorysLastStageResetsAtLoadAndItsGoalWins) {
    // Slot 7 is finished so that the experiments leave the record alone and the expected text
    // holds the story's counter only. A saved 2 leads to stage 3, the last.
    Visit({7}, R"({"ShowTimes":2})");
    auto* task = TaskAt<AT_IssueTask_MCZ_QH>(4);
    ASSERT_TRUE(task);
    // The counter is reset when the stage is shown and not when it is won, so leaving without
    // playing also uses the stage up.
    EXPECT_EQ(Record(), R"({"ShowTimes":-1})");
    EXPECT_TRUE(ShownAt("QH_ShaBao"));
    EXPECT_FALSE(ShownAt(Item(4, 0)));
    ASSERT_TRUE(ShownAt(Giver(4)));
    Ask(4, 2.6);
    ASSERT_TRUE(TapOn(Item(4, 3)));
    ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 5));
    TakeReward(4);
    EXPECT_TRUE(Taken(4));
}

}  // namespace
