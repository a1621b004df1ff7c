// Tianjin's shows on the shipped scene: the crosstalk order (slot 4) and the
// counting show (slot 7), gated on the tile puzzle (slot 11).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/TJ/AT_IssueTask_PYXR_TJ.h"
#include "cities/TJ/AT_IssueTask_XH_TJ.h"
#include "cities/TJ/AT_TaskItem_PYXR_TJ.h"
#include "cities/TJ/AT_TaskItem_XH_TJ.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/TJ/TJSceneFixture.h"

namespace {

using tjscene::TJSceneTest;
constexpr int kOrder = 4;
constexpr int kShow = 7;
// Used here only as a finished slot, since the show is not offered before the tiles are done.
constexpr int kTiles = 11;

class TJCrosstalkTest : public TJSceneTest {
protected:
    // The eight bubbles form two sets of four: index 5 is set 5 / 4 = 1, place 5 % 4 = 1, so
    // bubble_1_1.
    static std::string Bubble(int index) {
        return "xh_bubbles/bubble_" + std::to_string(index / 4) + "_" + std::to_string(index % 4);
    }
    // Item 0's tap opens both sets, the second 0.5 s later.
    void OpenSets() {
        Tap(Item(kOrder, 0));
        // Covers the 0.5 s before the second set starts and leaves 0.4 s for it to open, so
        // bubbles of either set can be pressed afterwards.
        StepSeconds(0.9);
    }
};

TEST_F(TJCrosstalkTest, AWrongFirstBubbleMakesEverybodyReactAndTheRetryRestoresTheClues) {
    auto* task = Start<AT_IssueTask_XH_TJ>(kOrder);
    ASSERT_TRUE(task);
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 7))->chatStr, Text(2020));
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 2))->chatStr, Text(2023));
    OpenSets();
    // Bubble 0 is not the first right choice, so this single press already fails the task.
    ASSERT_TRUE(PressButton(Bubble(0)));
    StepSeconds(0.1);
    EXPECT_EQ(Saying(Text(2026)), 6) << "items 2 to 7 react";
    EXPECT_FALSE(PressButton(Bubble(2))) << "the sets close at once";
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2025, 2024));
    AnswerAgain(true);
    // The retry starts the order from its first position and gives the items their clue lines
    // back, in place of the reaction 2026. The colour index is not reset with them.
    EXPECT_EQ(task->nowPos, 0);
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 7))->chatStr, Text(2020));
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 3))->chatStr, task->startChatInfo[3]);
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 3))->colorIndex, 1)
        << "a reacting item keeps the failure's style";
}

TEST_F(TJCrosstalkTest, TheEightBubblesInOrderBringTheFlowerWhoseTapWins) {
    auto* task = Start<AT_IssueTask_XH_TJ>(kOrder);
    ASSERT_TRUE(task);
    OpenSets();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The order is read from the task itself, so this test follows a change of rightChoose,
        // except for the check on bubble 2 below.
        ASSERT_TRUE(PressButton(Bubble(task->rightChoose[i])));
        StepSeconds(0.4);
        if (i == 1) {
            // Bubble 2 is one of the first two right choices. Tapping item 0 again must not bring
            // it back, while the six still to be picked have to stay available.
            OpenSets();
            EXPECT_FALSE(PressButton(Bubble(2))) << "a picked bubble stays closed";
        }
    }
    EXPECT_TRUE(ShownAt("xh_flowerRoot/xh_flower"));
    StepSeconds(0.9);
    // The eighth bubble only brings the flower; the success comes from the tap on it.
    Tap("xh_flowerRoot/xh_flower");
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(Get<AT_TaskItem_XH_TJ>(Item(kOrder, 7))->chatStr, task->startChatInfo[7]);
    TakeReward(kOrder);
    EXPECT_TRUE(Taken(kOrder));
    EXPECT_TRUE(ShownAt("xh_closed"));
}

class TJShowTest : public TJSceneTest {
protected:
    static std::string Father(int k) { return "pyxr_bubbles/father_" + std::to_string(k); }
    static std::string Mother(int k) { return "pyxr_bubbles/mother_" + std::to_string(k); }
    // Finds the slot's item in the bar by its base ID, passing over empty handles. It returns -1
    // if the slot is not in the bar.
    float SlotTime() {
        for (const auto& h : bar_->items)
            if (PassCollectItem* item = h.Get(); item && item->GetItemBaseID() == kShow)
                return item->setTime;
        return -1;
    }
    // Round r's bubbles are open: the crossing, then 7 s of lines.
    void WaitForBubbles(int round) {
        // One crossing time for each of the four rounds, so round must be 0 to 3. The last 0.4 s
        // lets the bubbles open: round 0 waits 4 + 7.4 = 11.4 s and round 3 waits 14.4 s.
        static constexpr float kCrossing[] = {4, 6, 7, 7};
        StepSeconds(kCrossing[round] + 7.4);
    }
};

TEST_F(TJShowTest, UntilTheTilesAreTakenTheFatherOnlyTalksAndTheirSouvenirOpensTheBox) {
    Visit();
    auto* task = Get<AT_IssueTask_PYXR_TJ>(TaskPath(kShow));
    ASSERT_TRUE(task);
    EXPECT_FALSE(ShownAt("pyxr_box"));
    Tap(Giver(kShow));
    StepSeconds(0.1);
    EXPECT_FALSE(task->isTaskTrigger);
    // InitTri is called directly instead of playing slot 11. It shows the box, and the box then
    // gives the task that the father's tap did not.
    task->InitTri();
    EXPECT_TRUE(ShownAt("pyxr_box"));
    Tap("pyxr_box");
    EXPECT_TRUE(task->isTaskTrigger) << "the box gives the task";
}

TEST_F(TJShowTest, FourRightAnswersWinAndEachRoundAsksItsOwnQuestion) {
    auto* task = Start<AT_IssueTask_PYXR_TJ>(kShow, {kTiles});
    ASSERT_TRUE(task);
    StepSeconds(1.5);
    // The first two rounds are answered in the father's set and the last two in the mother's.
    const std::string answers[] = {Father(1), Father(0), Mother(2), Mother(1)};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        WaitForBubbles(r);
        EXPECT_EQ(Get<AT_TaskItem_PYXR_TJ>(Item(kShow, 0))->chatStr, Text(2028 + r));
        ASSERT_TRUE(PressButton(answers[r]));
        // The pause after an answer ends before the next crossing is timed, because WaitForBubbles
        // counts from the start of a round.
        StepSeconds(1.6);
    }
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kShow);
    EXPECT_TRUE(Taken(kShow));
}

TEST_F(TJShowTest, AWrongAnswerReplaysFromRoundZeroWithMoreTime) {
    auto* task = Start<AT_IssueTask_PYXR_TJ>(kShow, {kTiles});
    ASSERT_TRUE(task);
    StepSeconds(1.5);
    WaitForBubbles(0);
    // The bubble with the right answer to round 0 reads 4, so Father(0) below is a wrong pick.
    EXPECT_EQ(At(Father(1) + "/num")->GetComponent<engine::Text>()->GetText(), "4");
    const float before = SlotTime();
    ASSERT_TRUE(PressButton(Father(0)));
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2039, 2038));
    const float asked = SlotTime();
    EXPECT_NEAR(asked, before, 0.5f) << "the pop-ups hold the countdown";
    AnswerAgain(true);
    // roundTimes is already advanced when a round begins, so it reads 1 while round 0 plays.
    EXPECT_EQ(task->roundTimes, 1) << "round 0 again";
    EXPECT_GT(At("pyxr_stage/part_0")->LocalPosition().x, 80) << "the figures back";
    StepSeconds(2.1);
    EXPECT_GT(SlotTime(), asked + 10) << "the slot gains time";
    EXPECT_NEAR(SlotTime(), task->addTime, 1) << "the bar's add-time sets addTime";
}

TEST_F(TJShowTest, ATimeOutStopsTheShowAndClosesBothSets) {
    auto* task = Start<AT_IssueTask_PYXR_TJ>(kShow, {kTiles});
    ASSERT_TRUE(task);
    StepSeconds(1.5);
    // Two right answers lead to round 2, the first one that opens the mother's set. A time-out in
    // an earlier round would leave that set untested.
    WaitForBubbles(0);
    ASSERT_TRUE(PressButton(Father(1)));
    StepSeconds(1.6);
    WaitForBubbles(1);
    ASSERT_TRUE(PressButton(Father(0)));
    StepSeconds(1.6);
    WaitForBubbles(2);
    task->TaskTimeOut();
    StepSeconds(0.4);
    EXPECT_FALSE(PressButton(Mother(2))) << "the mother's set closes too";
    EXPECT_EQ(Get<AT_TaskItem_PYXR_TJ>(Item(kShow, 0))->chatStr, task->startChat[0]);
    const float x = At("pyxr_stage/part_3")->LocalPosition().x;
    // Eight seconds is longer than the longest crossing of 7 s, so a show still running would have
    // moved the figure.
    StepSeconds(8);
    EXPECT_EQ(At("pyxr_stage/part_3")->LocalPosition().x, x) << "nothing plays on";
}

}  // namespace
