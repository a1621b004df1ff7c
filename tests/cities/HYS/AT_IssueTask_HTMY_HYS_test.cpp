// The key draw: the chest wants a key, the draw box draws on its third tap
// only, and the draw either hands the chest its key or fails the task.
#include <gtest/gtest.h>

#include "cities/HYS/AT_IssueTask_HTMY_HYS.h"
#include "cities/HYS/AT_TaskItem_HTMY_HYS.h"
#include "tests/cities/HYS/HYSHerdersFixture.h"

namespace {

using T = AT_IssueTask_HTMY_HYS;

class KeyDrawTest : public hysherders::HerdersTest {
protected:
    T* Draw() { return Get<T>(TaskPath(7)); }
    AT_TaskItem_HTMY_HYS* Chest() { return Get<AT_TaskItem_HTMY_HYS>(TaskItem(7, 0)); }
    // Either prop may come out of the draw, so one of the two showing is enough to tell that it
    // took place.
    bool PropShown() { return ShownAt("props_7/prop_7_0") || ShownAt("props_7/prop_7_1"); }
    // One tap on the draw box and its shake.
    void Shake() {
        // The wait outlasts the shake. The box takes no taps while it moves, so a shorter one
        // would lose the next tap and leave the draw a tap short.
        Tap("xrz_7");
        StepSeconds(0.8);
    }
    // Everything but the chest found, the box shaken twice.
    void ReadyToDraw() {
        // Items 1 to 5 bring the count to 5, so that the chest alone decides whether the task
        // reaches 6. The two shakes leave the drawing tap to the test.
        Ask(TaskGiver(7));
        for (int i = 1; i <= 5; ++i) Tap(TaskItem(7, i));
        Shake();
        Shake();
    }
};

TEST_F(KeyDrawTest, OnlyTheThirdTapOnTheBoxDrawsAndTheChestWaitsForTheKey) {
    T* task = Draw();
    ASSERT_TRUE(task && Chest());
    EXPECT_FALSE(BoxOn("xrz_7")) << "no draw before the task runs";
    Ask(TaskGiver(7));
    ASSERT_TRUE(BoxOn("xrz_7"));
    Tap(TaskItem(7, 0));
    EXPECT_EQ(Chest()->chatStr, Text(T::kLockedText));
    EXPECT_EQ(Chest()->colorIndex, 1);
    EXPECT_EQ(task->nowCount, 0);

    Tap("xrz_7");
    StepSeconds(0.1);
    EXPECT_FALSE(BoxOn("xrz_7")) << "the box takes no taps while it shakes";
    // 0.1 and 0.7 seconds make up the 0.8 that Shake waits, split to catch the box while it is
    // off.
    StepSeconds(0.7);
    EXPECT_TRUE(BoxOn("xrz_7"));
    Shake();
    EXPECT_EQ(task->clickCount, 2);
    EXPECT_FALSE(PropShown());
    EXPECT_TRUE(ItemOf(7, 6)->isShowTipsEffect);
    Shake();
    EXPECT_TRUE(PropShown());
    EXPECT_FALSE(ItemOf(7, 6)->isShowTipsEffect);
}

struct DrawCase {
    // The result the seeded draw is to give: T::kKey wins, and 0 stands for the losing prop.
    int r;
    bool won;
};

class KeyDrawOutcomeTest : public KeyDrawTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(KeyDrawOutcomeTest, TheDrawnPropDecidesTheTaskAndALaterTapChangesNothing) {
    const DrawCase& c = GetParam();
    T* task = Draw();
    ASSERT_TRUE(task);
    ReadyToDraw();
    // Seeded directly before the third tap, so that nothing done in ReadyToDraw can use up the
    // wanted result.
    SeedForDraw(c.r, 2);
    Shake();
    // The outcome is read only after this further wait, once the prop has had time to come out and
    // the chest to answer.
    StepSeconds(1.2);
    EXPECT_EQ(task->isClick, c.won);
    EXPECT_EQ(ShownAt("yaoshi_7"), c.won);
    EXPECT_EQ(Chest()->chatStr, Text(c.won ? T::kWonText : T::kLostText));
    EXPECT_EQ(Failure()->IsOpen(), !c.won);
    if (c.won) {
        Shake();  // a fourth tap only shakes the box
        EXPECT_TRUE(task->isClick);
        EXPECT_FALSE(Failure()->IsOpen());
        // With the key in hand the chest counts as the sixth find and completes the task.
        Tap(TaskItem(7, 0));
        EXPECT_EQ(task->nowCount, 6);
        EXPECT_TRUE(task->isTaskEnd);
        return;
    }
    EXPECT_EQ(Failure()->txt_reason ? Failure()->txt_reason->GetText() : "", Text(T::kLostReason));
    EXPECT_FALSE(BoxOn("xrz_7")) << "a lost draw takes no more taps";
    StepSeconds(2.1);
    Failure()->CloseWindw();
    StepSeconds(0.3);
    EXPECT_TRUE(task->IsTaskOver());
    Tap(TaskItem(7, 0));
    // The count stays at the five finds made before the draw.
    EXPECT_EQ(task->nowCount, 5) << "the chest of a failed task takes nothing";
}

INSTANTIATE_TEST_SUITE_P(Draws, KeyDrawOutcomeTest,
                         ::testing::Values(DrawCase{T::kKey, true}, DrawCase{0, false}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             return info.param.won ? "key" : "stone";
                         });

TEST_F(KeyDrawTest, ALostDrawIsDrawnAgainOnTheNextVisit) {
    ReadyToDraw();
    SeedForDraw(0, 2);
    Shake();
    StepSeconds(1.2);
    ASSERT_TRUE(Failure()->IsOpen());
    StepSeconds(2.1);
    Failure()->CloseWindw();
    StepSeconds(0.3);
    // The lost task is not recorded as done, which is why the next load offers it again.
    EXPECT_FALSE(Taken(7));

    LoadHYS(2);
    // Fetched anew, since the earlier pointers belong to the scene before the reload.
    T* again = Draw();
    ASSERT_TRUE(again);
    // The taps of the last visit are forgotten, so ReadyToDraw's two shakes again stop just short
    // of the draw.
    EXPECT_EQ(again->clickCount, 0);
    ReadyToDraw();
    SeedForDraw(T::kKey, 2);
    Shake();
    StepSeconds(1.2);
    EXPECT_TRUE(again->isClick);
}

}  // namespace
