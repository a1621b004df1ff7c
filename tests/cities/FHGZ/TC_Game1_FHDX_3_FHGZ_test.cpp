// The house's second floor: three talisman taps open the sealed door, which
// leads up; the walk-down control leads back to the first floor as it was.
#include "cities/FHGZ/TC_Game1_FHDX_3_FHGZ.h"

#include <gtest/gtest.h>

#include "tests/cities/FHGZ/FHGZHouseFixture.h"

namespace {

using fhgzhouse::kF1;
using fhgzhouse::kF3;
using fhgzhouse::kF4;

// Starts on the second floor, reached on foot through rooms 3, 11, 19 and 21. Floor 1 is thus left
// in room 21, which the walk-down test relies on.
class FHGZSecondFloorTest : public fhgzhouse::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        Load();
        TapHouse();
        UpFromRoom0();
        ASSERT_TRUE(Open(kF3));
    }
};

TEST_F(FHGZSecondFloorTest, ThreeTapsOnTheSameTalismanOpenTheDoor) {
    EXPECT_FALSE(TakesTaps(kF3 + "door"));
    ASSERT_TRUE(PressAt(kF3 + "fuzhi_0"));
    ASSERT_TRUE(PressAt(kF3 + "fuzhi_0"));
    EXPECT_FALSE(TakesTaps(kF3 + "door")) << "two tears are not enough";
    // Each talisman fades by its own taps: two on the first leave it at 0.3 while its neighbour
    // stays at 1.
    EXPECT_FLOAT_EQ(f3_->images_fuzhi[0]->Alpha(), 0.3f);
    EXPECT_FLOAT_EQ(f3_->images_fuzhi[1]->Alpha(), 1.0f);
    ASSERT_TRUE(PressAt(kF3 + "fuzhi_0"));
    // The third tap opens the door even though the other two talismans were never touched. They
    // must stop taking taps too, or tapping could go on after the door is open.
    EXPECT_EQ(f3_->rightTimes, 3);
    EXPECT_TRUE(TakesTaps(kF3 + "door"));
    EXPECT_EQ(f3_->doorImg->GetSprite(), f3_->opendoorSprite);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(TakesTaps(kF3 + "fuzhi_" + std::to_string(i))) << i;
    EXPECT_FALSE(ShownAt(kF3 + "btn_Skip")) << "nothing left to skip";

    Climb(kF3 + "door");
    EXPECT_TRUE(ShownAt(kF4));
    EXPECT_EQ(task_->currentIndex, 4);
    EXPECT_TRUE(TakesTaps(kF4 + "walkDown"));
    // Coming back down checks that the opened door is remembered and that the controls used up by
    // the climb work again.
    Climb(kF4 + "walkDown");
    EXPECT_TRUE(ShownAt(kF3));
    EXPECT_EQ(task_->currentIndex, 3);
    EXPECT_TRUE(TakesTaps(kF3 + "door")) << "back from above, both ways are open";
    EXPECT_TRUE(TakesTaps(kF3 + "walkDown"));
}

TEST_F(FHGZSecondFloorTest, WalkingDownShowsTheFirstFloorWhereItWasLeftAndLeavingReopensFloor2) {
    ASSERT_TRUE(PressAt(kF3 + "walkDown"));
    // The control goes dead in the same frame as the press, so a second tap cannot start another
    // walk down during the change.
    EXPECT_FALSE(TakesTaps(kF3 + "walkDown"));
    StepSeconds(0.45);
    EXPECT_TRUE(ShownAt(kF1));
    EXPECT_TRUE(ShownAt(kF1 + "mask")) << "still covered as floor 1 opens";
    StepSeconds(0.35);
    EXPECT_FALSE(ShownAt(kF1 + "mask"));
    EXPECT_TRUE(ShownAt(kF1 + "room_21"));
    EXPECT_EQ(f1_->currentIndex, 21);
    // The task keeps 3 as its floor while floor 1 is on screen. That is why closing floor 1 and
    // tapping the house again brings up floor 2 rather than floor 1.
    EXPECT_EQ(task_->currentIndex, 3) << "floor 1 does not move the house's floor";

    ASSERT_TRUE(PressAt(kF1 + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kF1));
    TapHouse();
    EXPECT_TRUE(ShownAt(kF3));
}

TEST_F(FHGZSecondFloorTest, AWatchedAdSkipsUpToTheThirdFloor) {
    ASSERT_TRUE(ShownAt(kF3 + "btn_Skip"));
    // No talisman is tapped here, so the skip has to lead up past a door that is still sealed.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kF3 + "btn_Skip"));
    StepSeconds(1);
    EXPECT_TRUE(ShownAt(kF4));
    EXPECT_FALSE(TakesTaps(kF3 + "walkDown"));
}

}  // namespace
