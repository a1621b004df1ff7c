// The rules of Hangzhou's panel games, as tables: the colouring fill and
// its win count, the cutting order and clock, the catch order and lanes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HZ/TC_Game0_FNTK_HZ.h"
#include "cities/HZ/TC_Game2_BQLJS_HZ.h"
#include "cities/HZ/TC_Game3_LP_HZ.h"

namespace {

using Adjacent = std::vector<std::vector<int>>;

// Fill recolours the list in place and tells whether anything changed. In the second case it
// starts at part 0: part 1 joins, part 2 has another colour and stops it there, and part 3 is
// still reached by way of part 4.
TEST(HZColouring, TheFillSpreadsOnlyThroughTheOldColourAndVisitsEachPartOnce) {
    // 0-1-2-3 in a row, 4 joined to 0 and 3 (a ring through 4); 5 alone.
    const Adjacent ring = {{1, 4}, {0, 2}, {1, 3}, {2, 4}, {3, 0}, {}};
    struct Case {
        std::vector<int> before;
        int part, colour;
        bool changed;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 0, 0}, 2, 1, true, {1, 1, 1, 1, 1, 0}},   // the whole ring, not 5
        {{0, 0, 2, 0, 0, 0}, 0, 3, true, {3, 3, 2, 3, 3, 0}},   // around 2 through 4
        {{0, 2, 2, 0, 1, 0}, 1, 0, true, {0, 0, 0, 0, 1, 0}},   // 2 joins, 4 stays
        {{1, 1, 1, 1, 1, 1}, 3, 1, false, {1, 1, 1, 1, 1, 1}},  // already that colour
        {{0, 0, 0, 0, 0, 0}, 9, 1, false, {0, 0, 0, 0, 0, 0}},  // no such part
    };
    for (const Case& c : cases) {
        // Fill writes into its argument, so it gets a copy of the constant case. The list is
        // compared for refused fills as well, which must leave it untouched.
        std::vector<int> colours = c.before;
        EXPECT_EQ(TC_Game3_LP_HZ::Fill(colours, ring, c.part, c.colour), c.changed) << c.part;
        EXPECT_EQ(colours, c.after) << c.part;
    }
}

// Counting stops at the first part of another colour: in {2, 2, 1, 2} the last 2 is not counted.
// The count equals the number of parts only when all of them match.
TEST(HZColouring, OnlyAnUnbrokenRunFromTheFirstPartCounts) {
    EXPECT_EQ(TC_Game3_LP_HZ::SameFromFirst({2, 2, 2, 2}, 2), 4);
    EXPECT_EQ(TC_Game3_LP_HZ::SameFromFirst({2, 2, 1, 2}, 2), 2);
    EXPECT_EQ(TC_Game3_LP_HZ::SameFromFirst({1, 2, 2, 2}, 2), 0);
}

TEST(HZCutting, TheLinesGoInTheirOrderAndTheClockTicksWholeSeconds) {
    const std::vector<int> order = {0, 5, 6, 1, 3, 7, 2, 4};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(TC_Game0_FNTK_HZ::InOrder(k, order[static_cast<size_t>(k)])) << k;
        EXPECT_FALSE(TC_Game0_FNTK_HZ::InOrder(k, order[static_cast<size_t>((k + 1) % 8)])) << k;
    }
    EXPECT_FALSE(TC_Game0_FNTK_HZ::InOrder(8, 4));

    float ctime = 0;
    int countdown = 180;
    // 0.6 s is short of a second; the next 0.6 s makes 1.2 s and takes 180 to 179.
    EXPECT_FALSE(TC_Game0_FNTK_HZ::Tick(ctime, countdown, 0.6f));
    EXPECT_TRUE(TC_Game0_FNTK_HZ::Tick(ctime, countdown, 0.6f));
    EXPECT_EQ(countdown, 179);
    EXPECT_EQ(TC_Game0_FNTK_HZ::ClockText(countdown), "02:59");
    // A 2-s frame ticks now and again on the next frame: the clock never stalls.
    EXPECT_TRUE(TC_Game0_FNTK_HZ::Tick(ctime, countdown, 2.0f));
    // A frame of no length still ticks, because the rest of the 2 s frame was kept in ctime; the
    // two calls take 179 to 177.
    EXPECT_TRUE(TC_Game0_FNTK_HZ::Tick(ctime, countdown, 0.0f));
    EXPECT_EQ(countdown, 177);
    countdown = 0;
    EXPECT_FALSE(TC_Game0_FNTK_HZ::Tick(ctime, countdown, 5.0f)) << "it stops at 00:00";
    for (auto [seconds, text] : std::vector<std::pair<int, std::string>>{
             {180, "03:00"}, {70, "01:10"}, {10, "00:10"}, {0, "00:00"}})
        EXPECT_EQ(TC_Game0_FNTK_HZ::ClockText(seconds), text);
}

TEST(HZCatch, TypesZeroToThreeInTurnThenFourAndFiveEitherWay) {
    struct Case {
        // fifth is -1 until the first topping is caught and then holds its type; layer is the
        // expected result, -1 for a wrong catch. With 5 caught first, {5, 5, 4, 4} accepts the 4
        // and {5, 5, 5, -1} refuses a second 5.
        int progress, fifth, type, layer;
    };
    for (const Case& c : std::vector<Case>{{0, -1, 0, 0},
                                           {0, -1, 1, -1},
                                           {3, -1, 3, 3},
                                           {3, -1, 4, -1},
                                           {4, -1, 5, 5},
                                           {4, -1, 4, 4},
                                           {4, -1, 2, -1},
                                           {5, 5, 4, 4},
                                           {5, 5, 5, -1},
                                           {5, 4, 5, 5},
                                           {6, 4, 5, -1}})
        EXPECT_EQ(TC_Game2_BQLJS_HZ::Judge(c.progress, c.fifth, c.type), c.layer)
            << c.progress << " " << c.fifth << " " << c.type;
}

TEST(HZCatch, TheConeStartsBetweenTheMiddleLanesAndStaysOnTheFour) {
    // Lane -1 stands for the start between lanes 1 and 2, so a step left gives 1 and a step right
    // gives 2. At lanes 0 and 3 an outward step stays put.
    EXPECT_EQ(TC_Game2_BQLJS_HZ::NextLane(-1, -1), 1);
    EXPECT_EQ(TC_Game2_BQLJS_HZ::NextLane(-1, 1), 2);
    EXPECT_EQ(TC_Game2_BQLJS_HZ::NextLane(0, -1), 0);
    EXPECT_EQ(TC_Game2_BQLJS_HZ::NextLane(3, 1), 3);
    EXPECT_EQ(TC_Game2_BQLJS_HZ::NextLane(1, 1), 2);
    EXPECT_FALSE(TC_Game2_BQLJS_HZ::InCatchWindow(-558));
    EXPECT_TRUE(TC_Game2_BQLJS_HZ::InCatchWindow(-570));
    EXPECT_FALSE(TC_Game2_BQLJS_HZ::InCatchWindow(-586));
}

}  // namespace
