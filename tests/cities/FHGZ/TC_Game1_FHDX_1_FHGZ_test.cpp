// The house's first floor: 22 rooms whose doors lead only into child rooms,
// the book of room 16 behind a fade, the way back and the stairs up.
#include "cities/FHGZ/TC_Game1_FHDX_1_FHGZ.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/FHGZ/FHGZHouseFixture.h"

namespace {

using F1 = TC_Game1_FHDX_1_FHGZ;
using fhgzhouse::kF1;
using fhgzhouse::kF3;

// GetLastRoom is static, so the table is checked without loading the scene. Room 0 is its own
// parent, and a number outside 0 to 21 gives -1.
TEST(FHGZRoomParents, EachRoomLeadsBackToItsParentAndNothingElseIsARoom) {
    // room -> parent, as the house's plan has it.
    const std::vector<int> parent = {0, 0, 0, 0, 1, 1, 2, 2, 2,  3,  3,
                                     3, 4, 4, 4, 6, 6, 7, 9, 11, 11, 19};
    // This has to stop the test on a mismatch, because the loop below indexes `parent` by room up
    // to kRooms. Reading the table upwards from 21 gives 19, 11, 3, 0, the route to the stairs in
    // reverse.
    ASSERT_EQ(parent.size(), static_cast<size_t>(F1::kRooms));
    for (int r = 0; r < F1::kRooms; ++r) EXPECT_EQ(F1::GetLastRoom(r), parent[r]) << r;
    for (int r : {-1, 22, 100}) EXPECT_EQ(F1::GetLastRoom(r), -1) << r;
}

class FHGZFirstFloorTest : public fhgzhouse::HouseTest {
protected:
    // Each test starts in room 0 with the floor already open. The house is tapped rather than the
    // floor opened directly, so the task's own way in is used as well.
    void SetUp() override {
        HouseTest::SetUp();
        Load();
        TapHouse();
        ASSERT_TRUE(Open(kF1));
    }
    bool BookBoxOn() { return BoxOn("item_7_0"); }
};

TEST_F(FHGZFirstFloorTest, EveryDoorStandsInTheParentOfTheRoomItOpens) {
    ASSERT_EQ(f1_->rooms.size(), static_cast<size_t>(F1::kRooms));
    ASSERT_EQ(f1_->doorButtons.size(), f1_->doorRooms.size());
    // `doorButtons` and `doorRooms` run in parallel: entry i is a button and the room it opens.
    // Counting doors per target shows a missing or doubled door, which the parent check alone
    // would miss.
    std::vector<int> doorsInto(F1::kRooms, 0);
    for (size_t i = 0; i < f1_->doorButtons.size(); ++i) {
        const int to = f1_->doorRooms[i];
        ASSERT_TRUE(f1_->doorButtons[i]) << i;
        // Room 0 is the entrance and no door may lead to it. Stopping here also keeps a zero or
        // negative target from being used as an index below.
        ASSERT_GT(to, 0) << i;
        engine::Node* room = f1_->doorButtons[i]->GetNode()->Parent();
        EXPECT_EQ(room, f1_->rooms[F1::GetLastRoom(to)].Get()) << "door into " << to;
        ++doorsInto[to];
    }
    for (int r = 1; r < F1::kRooms; ++r) EXPECT_EQ(doorsInto[r], 1) << "every room is reached once";
}

TEST_F(FHGZFirstFloorTest, TheBookShowsInRoom16AndTakesTapsOnlyOnceTheFadeHasEnded) {
    EXPECT_FALSE(ShownAt(kF1 + "louti")) << "no way back from the entrance";
    Door(0, 2);
    EXPECT_TRUE(ShownAt(kF1 + "louti"));
    Door(2, 6);
    ASSERT_TRUE(PressAt(kF1 + "room_6/door_16"));
    // The fade is sampled at 0.45 s, 0.55 s and 1.1 s after the press. The rooms swap between the
    // first two, so room 6 and its other door can still be pressed at 0.45 s.
    StepSeconds(0.45);
    EXPECT_TRUE(f1_->IsMoving());
    EXPECT_TRUE(PressAt(kF1 + "room_6/door_15")) << "the button answers, the move waits";
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kF1 + "room_16"));
    EXPECT_FALSE(ShownAt(kF1 + "room_6"));
    EXPECT_FALSE(ShownAt(kF1 + "room_15")) << "a door tap during a fade is ignored";
    EXPECT_TRUE(ShownAt("item_7_0"));
    EXPECT_FALSE(BookBoxOn()) << "the box waits for the fade";
    StepSeconds(0.55);
    EXPECT_FALSE(ShownAt(kF1 + "mask"));
    EXPECT_TRUE(BookBoxOn());
    EXPECT_EQ(f1_->currentIndex, 16);
    // `lastIndex` is the parent of the current room, not the room visited before. Going back from
    // 16 to 6 therefore sets it to 2, where a visit history would give 16.
    EXPECT_EQ(f1_->lastIndex, 6);

    ASSERT_TRUE(PressAt(kF1 + "louti"));
    StepFrames(1);
    EXPECT_FALSE(BookBoxOn()) << "off as the move starts";
    StepSeconds(1.1);
    EXPECT_TRUE(ShownAt(kF1 + "room_6"));
    EXPECT_FALSE(ShownAt("item_7_0"));
    EXPECT_EQ(f1_->lastIndex, 2);
    Back();
    Back();
    EXPECT_EQ(f1_->currentIndex, 0);
    EXPECT_FALSE(ShownAt(kF1 + "louti"));
    // The way-back control is hidden in room 0, so the method is called directly to check that it
    // starts no fade by itself.
    f1_->BackToLastRoom();
    EXPECT_FALSE(f1_->IsMoving()) << "nothing to go back to from room 0";
    EXPECT_TRUE(ShownAt(kF1 + "room_0"));
}

TEST_F(FHGZFirstFloorTest, TheStairDoorLeadsUpAndTheMaskStaysUntilThePlayerComesDown) {
    UpFromRoom0();
    EXPECT_FALSE(ShownAt(kF1));
    EXPECT_TRUE(ShownAt(kF3));
    EXPECT_EQ(task_->currentIndex, 3);
    EXPECT_TRUE(TakesTaps(kF3 + "walkDown")) << "0.35 s after floor 2 opened";
    // ActiveSelf reads the mask's own flag. The floor above it in the tree is hidden, so a check
    // of what is on screen would be false either way.
    EXPECT_TRUE(f1_->mask->GetNode()->ActiveSelf());
    EXPECT_FALSE(BoxOn(fhgzhouse::kHouse)) << "the house waits until the player leaves";
}

TEST_F(FHGZFirstFloorTest, TheSkipGoesUpOnlyAfterAWatchedAd) {
    StepSeconds(0.1);
    ASSERT_TRUE(ShownAt(kF1 + "btn_Skip"));
    // The result is queued before the press that asks for the ad. After the skipped ad the same
    // button is pressed again, so a failed try must leave it usable.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kF1 + "btn_Skip"));
    StepSeconds(1);
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));
    EXPECT_TRUE(ShownAt(kF1));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kF1 + "btn_Skip"));
    StepSeconds(1);
    EXPECT_FALSE(ShownAt(kF1));
    EXPECT_TRUE(ShownAt(kF3));
}

}  // namespace
