/*
 * Pins down the random generator: the bounds of its integer, float and double ranges, the exact
 * sequence a seed gives, and seeding from the clock. Range ends are tested by feeding chosen bits
 * to the static conversion functions, because random draws would hardly ever hit them. Sequences
 * are compared through Draws, which works on a copy of the generator. The clock source and the
 * Random seed are shared by the whole process, so tests set them before relying on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/random/RandomGenerator.h"

namespace {

using namespace engine;

// Taking the generator by value leaves the caller's one unadvanced, so the same object can be
// drawn from its start again.
std::vector<uint32_t> Draws(RandomGenerator g, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(g.NextBits());
    return out;
}

TEST(RandomGenerator, IntRangesExcludeTheUpperBoundAndCoverEveryOtherValue) {
    struct Case {
        int min, max;
        std::set<int> values;
    };
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}},
        {5, 6, {5}},       {5, 5, {5}},  // empty range gives min
        {5, 2, {5}},                     // reversed range gives min
    };
    RandomGenerator g(1);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With at most four values, 2000 draws miss one with negligible probability, and the fixed
        // seed makes the outcome repeatable. Comparing sets catches both a missing value and one
        // out of range.
        for (int i = 0; i < 2000; ++i) seen.insert(g.Int(c.min, c.max));
        EXPECT_EQ(seen, c.values) << "[" << c.min << ", " << c.max << ")";
    }
    for (int i = 0; i < 2000; ++i) {
        // The width of this range, 4294967295, does not fit in a signed int.
        const int v = g.Int(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        EXPECT_GE(g.Int(7), 0);
        EXPECT_LT(g.Int(7), 7);
    }
    // Zero or a negative bound leaves an empty range starting at 0, which gives its minimum.
    EXPECT_EQ(g.Int(0), 0);
    EXPECT_EQ(g.Int(-4), 0);
}

TEST(RandomGenerator, FloatRangesIncludeBothEnds) {
    struct Case {
        uint32_t bits;
        float min, max, expected;
    };
    const std::vector<Case> cases = {
        {0x00000000u, 0.2f, 3.5f, 0.2f},   // lowest draw is min
        {0xFFFFFFFFu, 0.2f, 3.5f, 3.5f},   // highest draw is max, exactly
        {0x000000FFu, 0.2f, 3.5f, 0.2f},   // the low 8 bits are not used
        {0xFFFFFFFFu, -1.0f, 1.0f, 1.0f},  //
        {0x00000000u, 3.5f, 0.2f, 3.5f},   // bounds in either order
        {0xFFFFFFFFu, 3.5f, 0.2f, 0.2f},   //
        {0x12345678u, 2.0f, 2.0f, 2.0f},   // an empty range is its one value
    };
    for (const Case& c : cases) {
        // Compared exactly, not within a tolerance: rounding in the scaling must not push the
        // highest draw off the bound.
        EXPECT_EQ(RandomGenerator::FloatFromBits(c.bits, c.min, c.max), c.expected)
            << std::hex << c.bits << " in [" << c.min << ", " << c.max << "]";
    }
    EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(RandomGenerator::DoubleFromBits(0, 0), 0.0);
    // Doubles stop short of 1 even with all 64 bits set, unlike the floats above.
    EXPECT_LT(RandomGenerator::DoubleFromBits(0xFFFFFFFFu, 0xFFFFFFFFu), 1.0);

    RandomGenerator g(2);
    for (int i = 0; i < 5000; ++i) {
        const float f = g.Float(0.2f, 3.5f);
        EXPECT_GE(f, 0.2f);
        EXPECT_LE(f, 3.5f);
        const double d = g.Double();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(RandomGenerator, ASeedFixesTheSequenceOnEveryPlatform) {
    // Pinned: the same seed must give these numbers everywhere.
    EXPECT_EQ(Draws(RandomGenerator(42), 4),
              (std::vector<uint32_t>{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu, 0x44215383u}));
    RandomGenerator pinned(42);
    std::vector<int> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(pinned.Int(0, 100));
    // The first four equal the raw draws above modulo 100: 0xc2f57bd6 is 3270867926, which gives
    // 26. A change to the range mapping fails here even if the bits stay the same.
    EXPECT_EQ(ints, (std::vector<int>{26, 9, 35, 55, 57}));
    EXPECT_EQ(Draws(RandomGenerator(42), 50), Draws(RandomGenerator(42), 50));
    EXPECT_NE(Draws(RandomGenerator(42), 50), Draws(RandomGenerator(43), 50));

    Random::SetSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Int(0, 1000));
    Random::SetSeed(7);
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(Random::Int(0, 1000));
    EXPECT_EQ(first, again);
}

class FreshRandomTest : public ::testing::Test {
protected:
    // The source set by a test captures a local variable by reference, so it must not stay
    // installed for later tests.
    ~FreshRandomTest() override { RandomGenerator::SetClockSource(nullptr); }
};

TEST_F(FreshRandomTest, TwoMadeWithinOneClockTickRepeatTheSameSequence) {
    uint64_t tick = 1000;
    RandomGenerator::SetClockSource([&] { return tick; });
    RandomGenerator a = RandomGenerator::FromClock();
    RandomGenerator b = RandomGenerator::FromClock();
    EXPECT_EQ(Draws(a, 20), Draws(b, 20));
    // The source reads tick by reference, so this alone moves the clock on.
    ++tick;
    EXPECT_NE(Draws(RandomGenerator::FromClock(), 20), Draws(a, 20));

    RandomGenerator::SetClockSource(nullptr);
    EXPECT_GT(RandomGenerator::ClockSeed(), 0u);
}

}  // namespace
