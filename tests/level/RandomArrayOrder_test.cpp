/*
 * Pins down how RandomArrayOrder consumes random numbers as well as what it does to the array. A
 * second generator with the same seed replays the expected draws, so a change in their number,
 * order or range shows up as a mismatch. The overload without a generator is checked through a
 * scripted clock source, which stands in for the seed.
 */
#include "level/RandomArrayOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "engine/random/RandomGenerator.h"

namespace {

std::vector<int> Identity(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

class RandomArrayOrderTest : public ::testing::Test {
protected:
    // The clock source is process-wide, and one test installs a lambda that refers to its own
    // local counter; resetting it keeps later tests from calling into a dead frame.
    void TearDown() override { engine::RandomGenerator::SetClockSource({}); }
};

TEST_F(RandomArrayOrderTest, ShortArraysDrawNothingAndLongerOnesKeepTheirElements) {
    for (int n : {0, 1, 2, 6, 9}) {
        SCOPED_TRACE(n);
        engine::RandomGenerator rng(7), untouched(7);
        std::vector<int> a = Identity(n);
        RandomArrayOrder(a, rng);
        std::vector<int> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Identity(n));
        // One draw per position from the back down to the second.
        for (int m = n; m >= 2; --m) untouched.Int(m);
        // Equal next bits mean equally many draws: for n = 6 the loop above makes five, Int(6)
        // down to Int(2), and for 0 or 1 none.
        EXPECT_EQ(rng.NextBits(), untouched.NextBits());
    }
}

TEST_F(RandomArrayOrderTest, TheFirstDrawPicksTheLastElementAndAnyElementMayStayInPlace) {
    std::set<std::pair<int, int>> landed;  // (value, position) seen
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::RandomGenerator rng(seed), copy(seed);
        std::array<int, 6> a{0, 1, 2, 3, 4, 5};
        RandomArrayOrder(a, rng);
        // From the back: the last place is settled by the first draw.
        EXPECT_EQ(a[5], copy.Int(6)) << seed;
        for (int i = 0; i < 6; ++i) landed.insert({a[i], i});
    }
    // Every value reaches every place, its own included (no cyclic shuffle).
    EXPECT_EQ(landed.size(), 36u);
}

TEST_F(RandomArrayOrderTest, AFreshGeneratorPerCallFollowsTheClockSourceThatTheSeedFixes) {
    uint64_t tick = 40;
    engine::RandomGenerator::SetClockSource([&tick] { return tick++; });
    std::vector<int> first = Identity(6), second = Identity(6);
    RandomArrayOrder(first);
    RandomArrayOrder(second);
    // The clock ticks once per call, so the first array is seeded with 40 and the second with 41.
    for (uint64_t seed : {40u, 41u}) {
        engine::RandomGenerator rng(seed);
        std::vector<int> want = Identity(6);
        RandomArrayOrder(want, rng);
        EXPECT_EQ(seed == 40 ? first : second, want) << seed;
    }
    // The process-wide generator is not drawn from.
    engine::Random::SetSeed(5);
    const int before = engine::Random::Int(0, 1000000);
    // Seeding again rewinds the shared generator; a draw inside RandomArrayOrder would make the
    // last comparison read the second number instead of the first.
    engine::Random::SetSeed(5);
    std::vector<int> third = Identity(6);
    RandomArrayOrder(third);
    EXPECT_EQ(engine::Random::Int(0, 1000000), before);
}

}  // namespace
