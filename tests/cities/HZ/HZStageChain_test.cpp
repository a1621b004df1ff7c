// The stage chain's rules that need no scene: the fifth stage's start is
// never solved, and its check wants every figure on its own place.
#include <gtest/gtest.h>

#include <algorithm>

#include "cities/HZ/TC_Game4_5_SCBGL_HZ.h"
#include "engine/random/RandomGenerator.h"

namespace {

using Places = TC_Game4_5_SCBGL_HZ::Places;

TEST(HZStageFive, TheShuffleKeepsEveryPlaceAndNeverStartsSolved) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomGenerator rng;
        rng.Seed(seed);
        Places places = {0, 1, 2, 3, 4};
        TC_Game4_5_SCBGL_HZ::Shuffle(places, rng);
        EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved(places)) << seed;
        Places sorted = places;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Places{0, 1, 2, 3, 4})) << seed;
    }
}

TEST(HZStageFive, OnlyEveryFigureOnItsOwnPlaceIsSolved) {
    EXPECT_TRUE(TC_Game4_5_SCBGL_HZ::Solved({0, 1, 2, 3, 4}));
    EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved({1, 0, 2, 3, 4})) << "a swap undoes it";
    EXPECT_FALSE(TC_Game4_5_SCBGL_HZ::Solved({4, 3, 2, 1, 0}));
}

}  // namespace
