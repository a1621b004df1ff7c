// The old house's story through the shipped scene by taps: the door, into
// the house, the clue and its close-up, the apparition, the giver, the box,
// the lock, the box again and the souvenir; from the completion until the
// souvenir is taken the house cannot be left.
#include "cities/YCL/AT_IssueTask_YZ_YCL.h"

#include <gtest/gtest.h>

#include "tests/cities/YCL/YCLHouseFixture.h"

namespace {

using yclhouse::kBox;
using yclhouse::kGiver;
using yclhouse::kHouse;
using yclhouse::kLock;

class YCLHouseStoryTest : public yclhouse::HouseTest {};

TEST_F(YCLHouseStoryTest, TheStoryPlaysThroughByTapsAndTheHouseStaysOpenUntilTheSouvenir) {
    Load();
    UpToTheGiver();
    Tap(kGiver);
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_EQ(Picture(kBox), task_->boxSpr) << "the box is drawn locked";

    OpenLock();
    Dial(1, 3);
    ASSERT_TRUE(PressAt(kLock + "btn_Enter"));
    StepSeconds(0.8);
    ASSERT_TRUE(task_->isTCOver);
    ASSERT_FALSE(lock_->IsOpen());
    EXPECT_FALSE(task_->isTaskEnd) << "the box still has to be opened";

    ASSERT_TRUE(BoxOn(kBox));
    Tap(kBox);
    StepSeconds(0.2);
    ASSERT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(lock_->IsOpen()) << "the solved box opens, not the lock";
    EXPECT_FALSE(BoxOn(kBox));
    EXPECT_EQ(Picture(kBox), house_->boxSpr);
    EXPECT_EQ(Picture(kGiver), house_->personSpr);
    EXPECT_FALSE(ShownAt(kHouse + "btn_Close"));
    EXPECT_TRUE(house_->IsCloseLocked());
    house_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kHouse)) << "the souvenir waits in the house";

    Tap(kGiver);
    ASSERT_TRUE(StepUntil([] { return ShownAt("souvenir_0"); }, 3));
    StepSeconds(0.3);
    Tap("souvenir_0");
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(Taken(0));
    EXPECT_FALSE(house_->IsCloseLocked());
    ASSERT_TRUE(PressAt(kHouse + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kHouse));
}

}  // namespace
