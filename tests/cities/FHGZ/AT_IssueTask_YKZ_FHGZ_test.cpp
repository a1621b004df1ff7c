// The group photo through the shipped scene: the seeded start that never
// wins, the tourists' and the cat's taps, the photo's check, its retry with
// everything left as it stands, and giving up.
#include "cities/FHGZ/AT_IssueTask_YKZ_FHGZ.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tests/cities/FHGZ/FHGZTownFixture.h"

namespace {

using T = AT_IssueTask_YKZ_FHGZ;
const std::string kGiver = "task_4/giver_4";
const std::string kCat = "task_4/cat_4";
const std::string kCamera = "task_4/camera_stand_4/camera_4";
// True means the tourist shows look 0 and false look 1, so the photo wins with tourists 1 and 3 in
// look 0 and the other three in look 1.
constexpr std::array<bool, T::kTourists> kWinningLooks{false, true, false, true, false};

// The tap target is a child node with a visibility of its own, so it can be hidden while the
// tourist stays in view.
std::string Tourist(int i) {
    return "task_4/tourist_4_" + std::to_string(i) + "/tap_4_" + std::to_string(i);
}
std::string Look(int i, int j) {
    return "task_4/tourist_4_" + std::to_string(i) + "/look_4_" + std::to_string(i) + "_" +
           std::to_string(j);
}

// Plays the photo task through taps alone and reads the arrangement from the task: isInJu holds
// each tourist's look and currentMaoMaoIndex the cat's place. The photo is judged on both
// together.
class FHGZPhotoTest : public fhgztowntest::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        task_ = Get<T>("task_4");
        ASSERT_TRUE(task_);
    }
    // Each tourist shows exactly the look its flag names.
    void ExpectLooksShown() {
        for (int i = 0; i < T::kTourists; ++i) {
            EXPECT_EQ(ShownAt(Look(i, 0)), task_->isInJu[i]) << i;
            // Together with the line above this means exactly one of the two looks is visible,
            // never both or neither.
            EXPECT_NE(ShownAt(Look(i, 0)), ShownAt(Look(i, 1))) << i;
        }
    }
    // A tourist's tap flips the look, so only those that differ are tapped. The cat moves on one
    // place per tap and comes round after five, so any place from 0 to 4 is reached from any
    // start. Call it only while the task runs: at other times a tap does not move the cat and the
    // loop would not end.
    void Arrange(const std::array<bool, T::kTourists>& looks, int catPlace) {
        for (int i = 0; i < T::kTourists; ++i)
            if (task_->isInJu[i] != looks[i]) Tap(Tourist(i));
        while (task_->currentMaoMaoIndex != catPlace) Tap(kCat);
    }
    void Photo() {
        Tap(kCamera);
        StepSeconds(0.2);
    }
    float CameraScale() { return At(kCamera)->LocalScale().x; }

    T* task_ = nullptr;
};

class FHGZPhotoStartTest : public FHGZPhotoTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    // Hands the case's seed to the base fixture, so each case starts from a different draw.
    uint64_t Seed() const override { return GetParam(); }
};

TEST_P(FHGZPhotoStartTest, TheDrawnStartNeverWins) {
    // The start must miss on both counts: the cat is off its winning place and the looks are wrong
    // as well, so neither part alone is given away.
    EXPECT_NE(task_->currentMaoMaoIndex, T::kWinningPlace);
    EXPECT_FALSE(T::IsWinningLooks(task_->isInJu));
    EXPECT_FALSE(task_->IsWinning());
    ExpectLooksShown();
    const engine::Vec3 cat = At(kCat)->Position();
    const engine::Vec3 place =
        At("task_4/catpos_4_" + std::to_string(task_->currentMaoMaoIndex))->Position();
    EXPECT_NEAR(cat.x, place.x, 1e-4);
    EXPECT_NEAR(cat.y, place.y, 1e-4);
}

// The end of the range is exclusive, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, FHGZPhotoStartTest, ::testing::Range<uint64_t>(1, 13));

TEST_F(FHGZPhotoTest, TheGrantRaisesTheCameraAndTheTapsArrangeThePhoto) {
    EXPECT_FALSE(ShownAt(Tourist(0))) << "tourist taps only while the task runs";
    // Taken before the grant; the checks after it compare with these, so they also rely on the
    // grant leaving the drawn arrangement alone.
    const auto before = task_->isInJu;
    const int start = task_->currentMaoMaoIndex;
    Tap(kCat);
    EXPECT_EQ(task_->currentMaoMaoIndex, start) << "the cat only talks before the grant";

    Ask(kGiver, 0.3);
    EXPECT_NEAR(At(kCamera)->LocalPosition().y, T::kRaisedY, 1e-4);
    EXPECT_FLOAT_EQ(CameraScale(), T::kRaisedScale);
    for (int i = 0; i < T::kTourists; ++i) EXPECT_TRUE(ShownAt(Tourist(i)));

    Tap(Tourist(2));
    EXPECT_NE(task_->isInJu[2], before[2]);
    ExpectLooksShown();
    // The cat is tapped through a full round, which also shows that each tap moves it while the
    // task runs.
    for (int k = 0; k < 5; ++k) Tap(kCat);
    EXPECT_EQ(task_->currentMaoMaoIndex, start) << "five taps bring the cat round";

    Arrange(kWinningLooks, T::kWinningPlace);
    Photo();
    ExpectEndedOnce(task_, true);
    EXPECT_FALSE(Success()->IsOpen()) << "no success pop-up";
    EXPECT_FALSE(ShownAt(kCamera));
    for (int i = 0; i < T::kTourists; ++i) EXPECT_FALSE(ShownAt(Tourist(i)));
    TakeReward(kGiver, "souvenir_4", 1.5);
    EXPECT_TRUE(Taken(4));
}

// An arrangement that must lose: either the looks or the cat's place differs from the winning
// photo.
struct FHGZPhotoCase {
    const char* what;
    std::array<bool, T::kTourists> looks;
    int cat;
};

class FHGZPhotoMissTest : public FHGZPhotoTest,
                          public ::testing::WithParamInterface<FHGZPhotoCase> {};

TEST_P(FHGZPhotoMissTest, AWrongPhotoFailsAndARetryKeepsTheArrangement) {
    const FHGZPhotoCase& c = GetParam();
    Ask(kGiver, 0.3);
    Arrange(c.looks, c.cat);
    Photo();
    EXPECT_FALSE(ShownAt(kCamera)) << "the camera goes after every photo";
    EXPECT_FALSE(task_->isTaskEnd);
    // The camera is already hidden. This tap must not disturb the failure that is on its way.
    Tap(kCamera);
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(true, 0.8);
    EXPECT_TRUE(ShownAt(kCamera));
    EXPECT_FLOAT_EQ(CameraScale(), T::kRaisedScale);
    EXPECT_EQ(task_->isInJu, c.looks);
    EXPECT_EQ(task_->currentMaoMaoIndex, c.cat);
    // Starts from the kept arrangement, so only the mistake is put right: in the case of the first
    // tourist's wrong look, just tourist 0 needs a tap.
    Arrange(kWinningLooks, T::kWinningPlace);
    Photo();
    ExpectEndedOnce(task_, true);
}

INSTANTIATE_TEST_SUITE_P(
    Misses, FHGZPhotoMissTest,
    ::testing::Values(FHGZPhotoCase{"catOnTheWrongPlace", kWinningLooks, 2},
                      FHGZPhotoCase{
                          "firstTouristInTheWrongLook", {true, true, false, true, false}, 1},
                      FHGZPhotoCase{"allInTheirFirstLook", {true, true, true, true, true}, 1}),
    [](const ::testing::TestParamInfo<FHGZPhotoCase>& info) {
        // The name becomes part of the test's name, so it must be unique and without spaces or
        // punctuation.
        return std::string(info.param.what);
    });

TEST_F(FHGZPhotoTest, GivingUpFailsTheTaskAndTheCatOnlyTalksAgain) {
    Ask(kGiver, 0.3);
    // The looks are right and only the cat is misplaced, which is enough to lose.
    Arrange(kWinningLooks, 0);
    Photo();
    CloseFailureSaying(T::kFailTextID, T::kAgainTextID);
    AnswerAgain(false, 0.8);
    ExpectEndedOnce(task_, false);
    for (int i = 0; i < T::kTourists; ++i) EXPECT_FALSE(ShownAt(Tourist(i)));
    Tap(kCat);
    // While the task ran, this tap would have moved the cat on from place 0; after the end it
    // stays there and only speaks.
    EXPECT_EQ(task_->currentMaoMaoIndex, 0);
    EXPECT_TRUE(Get<ChatElement>(kCat)->isShowingChat);
}

}  // namespace
