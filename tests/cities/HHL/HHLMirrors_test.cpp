// The Yellow Crane tower's mirrors (on a visit after the crane): the beam
// marks the mirrors it passes, only those turn, and the right lines light
// the crane; and the lighter tasks: the wallet chain, the mallets' counted
// request and the view that holds its souvenir.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "cities/HHL/AT_12_HHL.h"
#include "cities/HHL/AT_14_HHL.h"
#include "cities/HHL/AT_7_HHL.h"
#include "cities/HHL/AT_7_JZ_HHL.h"
#include "cities/HHL/AT_8_HHL.h"
#include "cities/HHL/Game8_AT8_HHL.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "tests/cities/HHL/HHLSceneFixture.h"

namespace {

// Each test begins with the mirrors task already given and ready for clicks.
class HHLMirrorsTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        // Slot 3 must be finished before the load, because the load picks between the crane and
        // the mirrors; without it task 7 stays hidden.
        Finished({3});
        LoadShipped();
        task_ = Get<AT_7_HHL>(TaskPath(7));
        ASSERT_TRUE(task_);
        Ask(7);
        // Waits until the task takes clicks, so that the first turn of a test is not lost.
        ASSERT_TRUE(StepUntil([&] { return task_->isCanCLick; }, 8));
    }
    // The 1.2 s outlasts the second in which a further click is ignored, so every call in a row
    // gets its own chance to turn a mirror.
    void Turn(int i) {
        task_->ClickAchieveItem(i);
        StepSeconds(1.2);
    }
    using Marks = std::array<int, 8>;

    AT_7_HHL* task_ = nullptr;
};

TEST_F(HHLMirrorsTest, TheBeamMarksThePassedMirrorsAndOnlyThoseTurn) {
    // Entry i is 1 when the beam passes mirror i. The place where the beam ends, here 6, is not
    // marked and so does not turn.
    EXPECT_EQ(task_->jinzi, (Marks{1, 1, 1, 0, 1, 0, 0, 0})) << "0 1 2 4, then the end at 6";
    Turn(3);
    Turn(6);
    EXPECT_EQ(task_->startIndex, (Marks{0, 0, 0, 0, 1, 1, 0, 0})) << "not on the beam";
    Turn(0);
    // Mirror 0 is marked, so here it is its lack of a second line, not the beam, that keeps it at
    // 0.
    EXPECT_EQ(task_->startIndex[0], 0) << "a single line stays";
    EXPECT_EQ(task_->jinzi, (Marks{1, 1, 1, 0, 1, 0, 0, 0}));
    // Clicked directly and not through Turn, so that the click on mirror 1 falls inside the wait.
    // Mirror 1 is marked and would otherwise turn.
    task_->ClickAchieveItem(4);
    task_->ClickAchieveItem(1);  // during the second after a turn: nothing
    StepSeconds(1.2);
    EXPECT_EQ(task_->startIndex, (Marks{0, 0, 0, 0, 0, 1, 0, 0}));
    // Mirror 4 going from 1 to 0 sends the beam on through mirror 5, which only now can be turned.
    EXPECT_EQ(task_->jinzi, (Marks{1, 1, 1, 0, 1, 1, 0, 0}));
}

TEST_F(HHLMirrorsTest, TheRightLinesLightTheCrane) {
    // The order matters: mirror 5 is off the beam until 4 has turned, so 5 first would be ignored.
    for (int i : {4, 5}) Turn(i);
    EXPECT_FALSE(task_->IsSuc()) << "mirror 1 still sends the beam the old way";
    // The beam already passes 7 here, so a mark on 7 alone is not enough for success.
    EXPECT_EQ(task_->jinzi[7], 1);
    Turn(1);
    EXPECT_TRUE(task_->IsSuc());
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 6));
    EXPECT_TRUE(ShownAt("task_7/he_Liang"));
    EXPECT_FALSE(ShownAt("task_7/he_An"));
    EXPECT_TRUE(TakeReward(Giver(7), *task_));
}

class HHLLightTasksTest : public hhlscene::HHLSceneTest {
protected:
    void SetUp() override {
        HHLSceneTest::SetUp();
        Finished({});
        LoadShipped();
    }
};

TEST_F(HHLLightTasksTest, TheWalletChainTakesEachStepOnceAndInTurn) {
    auto* task = Get<AT_12_HHL>(TaskPath(12));
    Ask(12);
    // Item 2 is tapped first on purpose, to show that a step ahead of its turn leaves the chain
    // alone.
    Tap(Item(12, 2));
    StepSeconds(0.3);
    EXPECT_FALSE(task->IsReached(2)) << "out of turn: only its bubble";
    // The repeated 0 must not count as a second step; 0 and then 1 bring the chain to item 2.
    for (int k : {0, 0, 1}) {
        Tap(Item(12, k));
        StepSeconds(0.3);
    }
    EXPECT_TRUE(task->IsReached(2));
    Tap(Item(12, 2));
    // The two waits bracket the end of the task: it comes later than 1.9 s and no later than 2.1 s
    // after the last tap.
    StepSeconds(1.9);
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(HHLLightTasksTest, TheMalletsRequestCountsMalletsAndSticksApart) {
    auto* task = Get<AT_14_HHL>(TaskPath(14));
    // The counts carry colour markup inside the request, so the expected text has to be built with
    // the same markup to compare equal.
    auto count = [](const char* n) { return PXUtils::AddRichColor(n, "8C1111"); };
    Ask(14);
    EXPECT_EQ(task->triggerChatStr,
              StrCutLine(Text(3103) + count("0/6") + Text(3104) + count("0/2") + Text(3105)));
    // One item of each kind: both counters rise by one, which a single shared counter would not
    // show.
    for (int i : {7, 3}) ASSERT_TRUE(TapOn(Item(14, i)));
    EXPECT_EQ(task->item, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(task->triggerChatStr,
              StrCutLine(Text(3103) + count("1/6") + Text(3104) + count("1/2") + Text(3105)));
}

TEST_F(HHLLightTasksTest, TheViewIsHeldOpenFromItsCompletionUntilTheSouvenir) {
    auto* view = PanelOf<Game8_AT8_HHL>("Game8_AT8_HHL");
    auto* task = Get<AT_8_HHL>(TaskPath(8));
    ASSERT_TRUE(TapOn("view_8"));
    StepSeconds(0.5);
    ASSERT_TRUE(view->IsOpen()) << "before the task is given";
    view->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(view->IsOpen());
    ASSERT_TRUE(TapOn("view_8"));
    StepSeconds(0.5);
    // The giver and the items of slot 8 lie inside the panel, so the view must be open again
    // before the task can be asked for.
    Ask(PanelPath("Game8_AT8_HHL") + "/main/giver_8");
    for (int k = 0; k < 3; ++k)
        Tap(PanelPath("Game8_AT8_HHL") + "/main/item_8_" + std::to_string(k));
    StepSeconds(0.5);
    ASSERT_TRUE(task->isTaskEnd);
    view->CloseWindow();
    StepSeconds(1.2);
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(Toast(), Text(3108));
    // Taking the reward is what lifts the hold; the same CloseWindow call that was refused above
    // then closes the view.
    EXPECT_TRUE(TakeReward(PanelPath("Game8_AT8_HHL") + "/main/giver_8", *task));
    view->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(view->IsOpen());
}

}  // namespace
