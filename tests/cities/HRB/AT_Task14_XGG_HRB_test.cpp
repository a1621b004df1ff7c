/*
 * Checks a pigeon that flies from waypoint to waypoint, one flight for each accepted tap. It can
 * be tapped only once its giver has started the task, it ignores taps in flight, and the landing
 * of the third flight, not the tap, completes the task. The tests read the bird's index, flight
 * flag and position next to its pictures and sound, and also cover a time-out in mid-air and a
 * giver that refuses.
 */
#include "cities/HRB/AT_Task14_XGG_HRB.h"

#include <gtest/gtest.h>

#include "tests/cities/HRB/HRBTasksBFixture.h"

namespace {

constexpr const char* kBird = "HRB_GeZi/tap";

class PigeonTest : public hrbtasksb::HRBTasksBTest {
protected:
    void SetUpVisit() {
        Visit();
        task_ = Get<AT_Task14_XGG_HRB>("task_14");
        ASSERT_TRUE(task_);
        bird_ = task_->bird.Get();
        ASSERT_TRUE(bird_);
        // Waypoint 0 is where the bird starts and 1 to 3 are its landings; the tests index pos up
        // to 3, so the count is asserted first.
        ASSERT_EQ(bird_->pos.size(), 4u);
    }
    // Compares by distance with a small tolerance, as float positions at the end of a flight need
    // not match exactly.
    bool AtWaypoint(int k) {
        return (bird_->GetNode()->Position() - bird_->pos[k]->Position()).Length() < 1e-3f;
    }
    AT_Task14_XGG_HRB* task_ = nullptr;
    AT_Task14_BirdFly_HRB* bird_ = nullptr;
};

TEST_F(PigeonTest, ThreeTapsEachAfterALandingAndTheThirdLandingCompletes) {
    SetUpVisit();
    EXPECT_TRUE(AtWaypoint(0));
    EXPECT_FALSE(ShownAt(kBird)) << "no taps before the task starts";
    Trigger("giver_14", *task_);
    ASSERT_TRUE(ShownAt(kBird));
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TapWait(kBird, 0.1);
        EXPECT_EQ(bird_->nowIndex, k);
        EXPECT_TRUE(ShownAt("HRB_GeZi/fly"));
        EXPECT_FALSE(ShownAt("HRB_GeZi/niao"));
        TapWait(kBird, 0.1);
        EXPECT_EQ(bird_->nowIndex, k) << "a tap in flight skips nothing";
        EXPECT_EQ(Plays("clip_Gezi"), static_cast<size_t>(k)) << "one sound per accepted tap";
        EXPECT_FALSE(task_->isTaskEnd) << "the tap does not complete, the landing does";
        // The two taps above already used 0.2 s of the flight, so stepping its full time from here
        // passes the landing with some time to spare.
        StepSeconds(bird_->time[k]);
        EXPECT_TRUE(AtWaypoint(k));
        EXPECT_FALSE(bird_->isFly);
        EXPECT_TRUE(ShownAt("HRB_GeZi/niao"));
    }
    EXPECT_TRUE(task_->isTaskEnd);
    TapWait(kBird);
    EXPECT_EQ(Plays("clip_Gezi"), 3u) << "no fourth flight";
    EXPECT_TRUE(TakeReward("giver_14", *task_, 1, 1));
}

TEST_F(PigeonTest, ATimeOutStopsThePigeonMidFlight) {
    SetUpVisit();
    Trigger("giver_14", *task_);
    TapWait(kBird, 0.2);
    ASSERT_TRUE(bird_->isFly);
    task_->TaskTimeOut();
    ASSERT_TRUE(task_->isTaskEnd);
    StepSeconds(3);
    EXPECT_FALSE(AtWaypoint(1)) << "the flight stopped where it was";
    for (int i = 0; i < 3; ++i) TapWait(kBird, 2);
    // The index moves on at take-off, so it stays 1 although the bird never reached waypoint 1.
    // The three later taps change neither it nor the sound count.
    EXPECT_EQ(bird_->nowIndex, 1);
    EXPECT_EQ(Plays("clip_Gezi"), 1u);
    EXPECT_FALSE(TakeReward("giver_14", *task_, 1, 1));
}

TEST_F(PigeonTest, ARefusedGiverLeavesThePigeonAlone) {
    SetUpVisit();
    // The visit's three triggers used up on other givers.
    for (const char* giver : {"giver_0", "giver_8", "giver_9"}) TapWait(giver, 3);
    TapWait("giver_14", 3);
    ASSERT_FALSE(task_->isTaskTrigger);
    EXPECT_FALSE(ShownAt(kBird));
    // The bird's tap target is hidden, and this tap on it must not start a flight.
    Tap(kBird);
    StepSeconds(3);
    EXPECT_EQ(bird_->nowIndex, 0);
    EXPECT_FALSE(task_->isTaskEnd);
}

}  // namespace
