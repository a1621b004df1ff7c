// The house's offerings: the house opens the floor reached last, each
// offering found is set out on the top floor, and the top floor stays open
// from the completion until its souvenir is taken.
#include "cities/FHGZ/AT_IssueTask_FHDX_FHGZ.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/cities/FHGZ/FHGZHouseFixture.h"

namespace {

using fhgzhouse::kF1;
using fhgzhouse::kF3;
using fhgzhouse::kF4;
using fhgzhouse::kHouse;

// Drives the offerings task across the house's floors. The finds happen on the lower floors and
// show on the top one, so the tests keep moving between them.
class FHGZOfferingsTest : public fhgzhouse::HouseTest {
protected:
    // A node that does not exist counts as not set out, just like an inactive one.
    static bool SetOut(int i) {
        engine::Node* n = At("gongpin_7_" + std::to_string(i));
        return n && n->ActiveSelf();
    }
    void Find(int i) {
        Tap("item_7_" + std::to_string(i));
        StepSeconds(0.2);
    }
    // Does nothing when room 0 is already showing; otherwise it goes back one room at a time,
    // however deep the last find was.
    void BackToRoom0() {
        while (f1_->currentIndex != 0) Back();
    }
    // Floor 1 from the house, up the stairs, the seal torn, up to floor 3.
    void ClimbToTheTop() {
        // The order is fixed: the stairs are reached from room 0, and the sealed door has to be
        // opened before floor 3's door leads up.
        TapHouse();
        UpFromRoom0();
        OpenSealedDoor();
        Climb(kF3 + "door");
        ASSERT_TRUE(Open(kF4));
    }
};

TEST_F(FHGZOfferingsTest, EachFindSetsItsOfferingOutAndTheTopFloorIsLockedUntilTheSouvenir) {
    Load();
    ClimbToTheTop();
    Tap(kF4 + "giver_7");
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTaskTrigger);

    Climb(kF4 + "walkDown");
    // The finds run 2, 0, 1, out of index order, so an offering set out by the number found
    // instead of by its own index would show here.
    Find(2);
    EXPECT_TRUE(SetOut(2));
    EXPECT_FALSE(SetOut(0));
    Climb(kF3 + "walkDown");
    ASSERT_TRUE(Open(kF1));
    BackToRoom0();
    // Each door starts in the room the one before led to: 0 to 2, 2 to 6, 6 to 16. The next search
    // starts from room 0 too, hence the way back before it.
    Door(0, 2);
    Door(2, 6);
    Door(6, 16);
    Find(0);
    EXPECT_TRUE(SetOut(0));
    BackToRoom0();
    Door(0, 1);
    Door(1, 4);
    Door(4, 12);
    Find(1);
    ASSERT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(f4_->IsCloseLocked());
    EXPECT_FALSE(f1_->IsCloseLocked()) << "only the top floor, where the giver stands";

    BackToRoom0();
    UpFromRoom0();
    Climb(kF3 + "door");
    ASSERT_TRUE(Open(kF4));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SetOut(i)) << i;
    EXPECT_FALSE(PressAt(kF4 + "btn_Close"));
    // The result of this press is not checked; which floor is open a second later decides.
    PressAt(kF4 + "walkDown");
    StepSeconds(1);
    EXPECT_TRUE(Open(kF4)) << "neither way out strands the souvenir";
    EXPECT_FALSE(Open(kF3));

    StepSeconds(0.5);
    Tap(kF4 + "giver_7");
    StepSeconds(0.5);
    Tap("souvenir_7");
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTaskGet);
    // The lock goes when the souvenir is taken, not when the task ends.
    EXPECT_FALSE(f4_->IsCloseLocked());
    ASSERT_TRUE(PressAt(kF4 + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(Open(kF4));
    EXPECT_TRUE(BoxOn(kHouse)) << "leaving lets the house take taps again";
    TapHouse();
    EXPECT_TRUE(Open(kF4)) << "the house opens the floor reached last";
}

TEST_F(FHGZOfferingsTest, AFinishedSlotShowsEveryOfferingAndOffersNoSkip) {
    // No giver is tapped and nothing is found in this test, so the offerings can only come from
    // slot 7 being finished.
    Load({7});
    TapHouse();
    EXPECT_FALSE(ShownAt(kF1 + "btn_Skip"));
    UpFromRoom0();
    StepSeconds(0.4);
    EXPECT_FALSE(ShownAt(kF3 + "btn_Skip"));
    OpenSealedDoor();
    Climb(kF3 + "door");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SetOut(i)) << i;
}

}  // namespace
