// --seed makes a run's draws repeat: the game's generator and every
// generator made fresh from the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/GameEntry.h"
#include "engine/random/RandomGenerator.h"

namespace {

class SeedOptionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::RandomGenerator::SetClockSource({}); }

    // What a run draws after seeding: from the game's generator and from
    // three fresh generators made one after another.
    static std::vector<uint32_t> DrawsAfter(uint64_t seed) {
        SeedDraws(seed);
        std::vector<uint32_t> out;
        for (int i = 0; i < 3; ++i) out.push_back(engine::Random::Generator().NextBits());
        for (int i = 0; i < 3; ++i) out.push_back(engine::RandomGenerator::FromClock().NextBits());
        return out;
    }
};

TEST_F(SeedOptionTest, TheSameSeedDrawsTheSameFromTheGameAndFromFreshGenerators) {
    const std::vector<uint32_t> first = DrawsAfter(42);
    EXPECT_EQ(DrawsAfter(42), first);
    EXPECT_NE(DrawsAfter(43), first);
    EXPECT_NE(first[3], first[4]) << "fresh generators one after another differ";
}

TEST_F(SeedOptionTest, TheOptionTakesOnlyAWholeNumber) {
    GameOptions o;
    ASSERT_TRUE(ParseGameOptions({"--headless", "--seed", "42"}, o));
    EXPECT_EQ(o.seed, 42u);
    for (const char* bad : {"", "4x", "-"}) {
        GameOptions b;
        EXPECT_FALSE(ParseGameOptions({"--seed", bad}, b)) << bad;
    }
    GameOptions none;
    ASSERT_TRUE(ParseGameOptions({"--headless"}, none));
    EXPECT_FALSE(none.seed);
}

}  // namespace
