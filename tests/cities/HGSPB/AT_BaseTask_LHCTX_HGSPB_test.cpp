// The luck task: the draw of the last giver tap decides the one result tap;
// the result tap is bound only by a granted giver tap.
#include "cities/HGSPB/AT_BaseTask_LHCTX_HGSPB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::ExpectNear;
using hgspbvillage_test::HGSPBVillageTest;

constexpr int kSlot = 8;
const std::string kGiver = "giver_8";
const std::string kCylinder = "lhctx_cylinder";

// The draw a giver tap makes right after the game's generator took `seed`.
int DrawAfter(uint64_t seed) {
    // A new generator with the same seed repeats the same first number, so this equals the task's
    // draw as long as the giver tap makes the first draw after the seeding.
    return engine::RandomGenerator(seed).Int(0, 10);
}
bool Wins(uint64_t seed) {
    // Draws below kLosingDraws lose, and a draw equal to it already wins.
    return DrawAfter(seed) >= AT_BaseTask_LHCTX_HGSPB::kLosingDraws;
}
// The first `n` seeds from 1 on whose draw wins (or loses).
std::vector<uint64_t> Seeds(bool win, size_t n) {
    // Searching for seeds keeps the tests free of fixed numbers that a change to kLosingDraws
    // would spoil. The search ends only if both outcomes can be drawn.
    std::vector<uint64_t> out;
    for (uint64_t s = 1; out.size() < n; ++s)
        if (Wins(s) == win) out.push_back(s);
    return out;
}

class HGSPBLuck : public HGSPBVillageTest {
protected:
    void Start() {
        Finished({});
        LoadHGSPB();
        task_ = Get<AT_BaseTask_LHCTX_HGSPB>("task_8");
        ASSERT_TRUE(task_);
    }
    void GiverTap(uint64_t seed) {
        // Seeding comes directly before the tap, since a draw in between would shift the number
        // the giver gets.
        engine::Random::SetSeed(seed);
        TapAndWait(kGiver, 2.5);
    }
    // Counts exact matches of the failure event, whose number for slot 8 is 8 + 15 * 9 = 143.
    int FailEvents() const {
        const std::vector<std::string> all = Events();
        return static_cast<int>(
            std::count(all.begin(), all.end(), "jnp_sb_n " + std::to_string(kSlot + 15 * 9)));
    }

    AT_BaseTask_LHCTX_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBLuck, TheDrawOfTheGiverTapDecidesTheResultTap) {
    std::vector<uint64_t> seeds = Seeds(true, 2);
    for (uint64_t s : Seeds(false, 2)) seeds.push_back(s);
    for (uint64_t seed : seeds) {
        Start();
        GiverTap(seed);
        ASSERT_TRUE(task_->isTaskTrigger);
        EXPECT_EQ(task_->randomValue, DrawAfter(seed)) << seed;
        // Counts are compared with this starting value, so events left from earlier seeds in the
        // loop do not matter.
        const int before = FailEvents();
        Tap(kCylinder);
        if (Wins(seed)) {
            EXPECT_TRUE(ShownAt("souvenir_8/main")) << "it rises out of the cylinder";
            ExpectNear(WorldAt("souvenir_8"), 15, -1.9f, "over the cylinder");
            EXPECT_FALSE(task_->isTaskEnd);
            // The win is shown at the tap, but the task ends only after the souvenir has sunk
            // back, within this second.
            StepSeconds(1);
            ExpectNear(WorldAt("souvenir_8"), 15, -2.88f, "sunk into it");
            EXPECT_TRUE(task_->isTaskEnd) << seed;
            EXPECT_FALSE(ShownAt("souvenir_8/main"));
            EXPECT_EQ(FailEvents(), before);
            EXPECT_TRUE(ShownAt("lhctx_lantern"));
            TakeReward(kGiver, "souvenir_8");
            EXPECT_TRUE(Taken(kSlot)) << seed;
        } else {
            EXPECT_EQ(FailEvents(), before + 1) << seed;
            // The two steps bracket the 4 s flight: the lantern still shows at 3.9 s and is gone
            // at 4.1 s.
            StepSeconds(3.9);
            EXPECT_TRUE(ShownAt("lhctx_lantern")) << "it floats away for 4 s";
            StepSeconds(0.2);
            EXPECT_FALSE(ShownAt("lhctx_lantern"));
            EXPECT_FALSE(Taken(kSlot));
        }
        // The result tap plays once.
        Tap(kCylinder);
        // A second result tap must add nothing, so a losing seed stays at one event and a winning
        // seed at none.
        StepSeconds(1);
        EXPECT_EQ(FailEvents(), before + (Wins(seed) ? 0 : 1)) << seed;
    }
}

TEST_F(HGSPBLuck, EveryGiverTapDrawsAnew) {
    Start();
    // The first draw loses and the second wins. If the task kept the first one, the cylinder tap
    // would report a failure.
    GiverTap(Seeds(false, 1)[0]);
    GiverTap(Seeds(true, 1)[0]);  // the replay of the bubble
    const int before = FailEvents();
    Tap(kCylinder);
    StepSeconds(1);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(FailEvents(), before);
}

TEST_F(HGSPBLuck, TheCylinderDoesNothingUntilTheGiverHasGrantedTheTask) {
    Start();
    Tap(kCylinder);
    StepSeconds(0.5);
    EXPECT_FALSE(task_->isOver) << "before any giver tap";

    // The visit's three givers are used up: the luck giver refuses.
    for (const char* giver : {"giver_0", "giver_4", "giver_6"}) TapAndWait(giver, 2.5);
    // A losing seed makes a wrongly accepted cylinder tap visible, because it would add a failure
    // event and send the lantern away.
    GiverTap(Seeds(false, 1)[0]);
    EXPECT_FALSE(task_->isTaskTrigger);
    Tap(kCylinder);
    StepSeconds(0.5);
    EXPECT_FALSE(task_->isOver);
    EXPECT_EQ(FailEvents(), 0);
    EXPECT_TRUE(ShownAt("lhctx_lantern"));
}

}  // namespace
