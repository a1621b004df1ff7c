// The cloth stall: offered only on a visit that starts with slot 9 finished;
// then item 2 is the cloth asked for and the first pick decides.
#include <gtest/gtest.h>

#include "cities/HYS/AT_IssueTask_XJDT_HYS.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HYS/HYSBazaarFixture.h"

namespace {

using T = AT_IssueTask_XJDT_HYS;

class ClothStallTest : public hysbazaar::BazaarTest {
protected:
    // Holds back the load that the base set-up would do, because the stall takes its state from
    // the slots finished at load time and each test has to settle those first.
    ClothStallTest() { loadOnSetUp_ = false; }
    // The order matters: slot 9 marked finished after the load would leave the stall shut for this
    // visit, as the first test shows.
    void Open() {
        Finished({9});
        LoadHYS();
    }
};

TEST_F(ClothStallTest, BeforeSlotNineTheStallIsShutAndTheGiverOnlySaysSo) {
    LoadHYS();
    T* task = TaskOf<T>(10);
    ASSERT_TRUE(task);
    EXPECT_TRUE(ShownAt("closcloth_10"));
    EXPECT_FALSE(ShownAt("opencloth_10"));
    EXPECT_FALSE(ShownAt("bu_10"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShownAt(Item(10, i)));
    AT_TriggerElement* giver = Get<AT_TriggerElement>(Giver(10));
    ASSERT_TRUE(giver);
    EXPECT_EQ(giver->chatStr, Text(T::kShutLine));
    EXPECT_TRUE(BoxOn(Giver(10))) << "the giver can still be heard";
    EXPECT_FALSE(BoxOn("stallboy_10"));

    // Slot 9 finished during the visit changes nothing until the next one.
    Tasks()->isAcieveFinish[9] = true;
    // The giver still takes the tap, but the request is not granted and the shut line stays.
    Ask(10);
    EXPECT_FALSE(task->isTaskTrigger);
    EXPECT_EQ(giver->chatStr, Text(T::kShutLine));
}

TEST_F(ClothStallTest, AfterSlotNineTheStallKeepsItsClothsAndTheRightPickCompletes) {
    Open();
    T* task = TaskOf<T>(10);
    ASSERT_TRUE(task);
    EXPECT_FALSE(ShownAt("closcloth_10"));
    EXPECT_TRUE(ShownAt("opencloth_10"));
    // The cloth bu_10 stays hidden even at an open stall; the right pick brings it out.
    EXPECT_FALSE(ShownAt("bu_10"));
    ChatElement* boy = Get<ChatElement>("stallboy_10");
    ASSERT_TRUE(boy);
    EXPECT_EQ(boy->chatStr, Text(T::kOpenLine));
    EXPECT_TRUE(BoxOn("stallboy_10"));

    Ask(10);
    ASSERT_TRUE(task->isTaskTrigger);
    Find(10, T::kRight);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(ShownAt("bu_10"));
    // The stall has three cloths, items 0 to 2, and the two not picked must lose their colliders
    // as well.
    EXPECT_FALSE(AnyBoxOn(10, 3));
    EXPECT_FALSE(Failure()->IsOpen());
}

class ClothPickTest : public ClothStallTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClothPickTest, AWrongPickFailsTheTaskAndNothingMoreCanBePicked) {
    // Without slot 9 finished the request would not be granted and there would be no pick to test.
    Open();
    T* task = TaskOf<T>(10);
    ASSERT_TRUE(task);
    Ask(10);
    Find(10, GetParam());
    EXPECT_FALSE(AnyBoxOn(10, 3));
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_FALSE(ShownAt("bu_10"));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(Item(10, GetParam()))->LocalScale().x, 1.0f) << "the wrong pick swells";
    EXPECT_FALSE(task->isTaskEnd) << "a wrong pick completes nothing";
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(task->IsTaskOver()) << "the closed pop-up fails the task";
}

// Item 2 is the cloth asked for, which leaves 0 and 1 as the wrong picks.
INSTANTIATE_TEST_SUITE_P(Wrong, ClothPickTest, ::testing::Values(0, 1));

}  // namespace
