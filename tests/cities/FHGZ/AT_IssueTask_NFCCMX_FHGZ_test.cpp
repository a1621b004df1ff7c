// The floating lantern through the shipped scene: the launch, the even draw
// both ways (seeded), the retry that waits for the next giver tap, and
// giving up.
#include "cities/FHGZ/AT_IssueTask_NFCCMX_FHGZ.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/FHGZ/FHGZTownFixture.h"

namespace {

using T = AT_IssueTask_NFCCMX_FHGZ;
const std::string kGiver = "task_3/giver_3";
const std::string kLantern = "task_3/river_3/item_3_0";
// Seeds of the draw at the lantern's arrival.
const uint64_t kSeeds[] = {1, 2, 3, 4, 5, 6};
// Seconds from the giver's tap to the draw. The tests place their seeding and their checks around
// this moment.
constexpr float kArrival = T::kLaunchDelay + T::kFloatSeconds;

// Repeats the task's draw on a generator of its own to foretell the outcome: 1 means the lantern
// drifts off. It holds only while the task takes the first number after the seeding and draws it
// the same way.
bool Drifts(uint64_t seed) {
    return engine::RandomGenerator(seed).Int(0, 2) == 1;
}

class FHGZLanternTest : public fhgztowntest::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        task_ = Get<T>("task_3");
        lantern_ = At(kLantern);
        ASSERT_TRUE(task_ && lantern_);
        // A world position, so the retry test compares it with Position() and not with
        // LocalPosition().
        start_ = lantern_->Position();
    }
    // The lantern floats down and arrives with the draw seeded by `seed`.
    void FloatToArrival(uint64_t seed) {
        // Stops 0.1 s before the arrival, seeds, then steps 0.15 s and so ends 0.05 s after the
        // draw. Seeding this late leaves little room for another draw to use up the first number.
        StepSeconds(kArrival - 0.1);
        EXPECT_GT(lantern_->LocalPosition().y, T::kFloatY + 0.05f) << "still floating";
        engine::Random::SetSeed(seed);
        StepSeconds(0.15);
        EXPECT_NEAR(lantern_->LocalPosition().y, T::kFloatY, 1e-3);
    }
    bool CoverShown() { return ShownAt("task_3/river_3/zhedang_3"); }

    T* task_ = nullptr;
    engine::Node* lantern_ = nullptr;
    engine::Vec3 start_{};
};

// Guards the table: if all the seeds went one way, one branch of the draw test would never run and
// FirstSeed would find no seed for the other.
TEST(FHGZLanternSeeds, TheTableDrawsBothWays) {
    std::set<bool> ways;
    for (uint64_t s : kSeeds) ways.insert(Drifts(s));
    EXPECT_EQ(ways.size(), 2u);
}

class FHGZLanternDrawTest : public FHGZLanternTest,
                            public ::testing::WithParamInterface<uint64_t> {};

TEST_P(FHGZLanternDrawTest, TheDrawLandsTheLanternOrLetsItDriftOff) {
    const uint64_t seed = GetParam();
    Tap(kGiver);
    FloatToArrival(seed);
    if (Drifts(seed)) {
        // The draw is already 0.05 s past, so with a delay of 1.5 s this reaches 1.35 s after it,
        // just before the failure is due.
        StepSeconds(T::kFailDelay - 0.2);
        EXPECT_FALSE(Failure()->IsOpen()) << "the failure waits 1.5 s after the draw";
        EXPECT_TRUE(CoverShown());
        CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
        EXPECT_NEAR(lantern_->LocalPosition().y, T::kDriftY, 1e-3);
        EXPECT_FALSE(task_->isTaskEnd);
        return;
    }
    EXPECT_FALSE(CoverShown());
    StepSeconds(T::kAfterDrawDelay + T::kLandSeconds);
    const engine::Vec3 landed = T::LandingPlace();
    EXPECT_NEAR(lantern_->LocalPosition().x, landed.x, 1e-3);
    // The wider tolerance is for the bobbing, which moves the lantern up and down while x stays
    // put.
    EXPECT_NEAR(lantern_->LocalPosition().y, landed.y, 0.04) << "bobbing on";
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(T::kCompleteDelay);
    ExpectEndedOnce(task_, true);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_FALSE(Success()->IsOpen()) << "no success pop-up";
    TakeReward(kGiver, "souvenir_3", 1.5);
    EXPECT_TRUE(Taken(3));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FHGZLanternDrawTest, ::testing::ValuesIn(kSeeds));

uint64_t FirstSeed(bool drifting) {
    for (uint64_t s : kSeeds)
        if (Drifts(s) == drifting) return s;
    // Reached only when no seed in the table gives the wanted outcome.
    return 0;
}

TEST_F(FHGZLanternTest, ARetryWaitsForTheGiverWhoseTapLaunchesAgainOnceAndANewDrawCanLand) {
    Tap(kGiver);
    FloatToArrival(FirstSeed(true));
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(true, 0.8);
    EXPECT_TRUE(task_->isGameAgain);
    EXPECT_NEAR(lantern_->Position().y, start_.y, 1e-3);
    EXPECT_TRUE(CoverShown());
    StepSeconds(3);
    EXPECT_NEAR(lantern_->Position().y, start_.y, 1e-3) << "no launch without the giver";

    ASSERT_TRUE(WaitChat(task_));
    // The chat has to end while the lantern still floats, so that the second tap on the giver
    // below can start a new one in mid-flight.
    task_->chatModel.Get()->chatStrDuringTime = 0.5f;  // replays shorter than the float
    Tap(kGiver);
    EXPECT_FALSE(task_->isGameAgain);
    StepSeconds(1.2);
    ASSERT_FALSE(task_->isChatAni);
    Tap(kGiver);  // while it floats: the bubble only
    EXPECT_TRUE(task_->isChatAni);
    // 1.2 s of the flight are already spent, so this again stops 0.1 s before the arrival. Had the
    // second tap launched anew, the lantern would be 1.2 s late and still above kFloatY at the
    // check below.
    StepSeconds(kArrival - 1.2f - 0.1f);
    engine::Random::SetSeed(FirstSeed(false));
    StepSeconds(0.15);
    EXPECT_NEAR(lantern_->LocalPosition().y, T::kFloatY, 1e-3) << "one launch, on its time";
    StepSeconds(T::kAfterDrawDelay + T::kLandSeconds + T::kCompleteDelay);
    ExpectEndedOnce(task_, true);
}

TEST_F(FHGZLanternTest, GivingUpFailsTheTask) {
    Tap(kGiver);
    FloatToArrival(FirstSeed(true));
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(false, 0.8);
    ExpectEndedOnce(task_, false);
    EXPECT_FALSE(task_->isGameAgain);
}

}  // namespace
