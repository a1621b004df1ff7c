/*
 * Feeds a TransferPace with pieces of data at made-up times and checks when it reports a stalled
 * or too slow transfer. Time is passed in rather than read from a clock, so minutes of transfer
 * are tested at once and give the same result on each run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentFetch.h"

namespace {

using engine::TransferLimits;
using engine::TransferPace;
using Clock = TransferPace::Clock;

// A transfer on a stepped clock: pieces of `bytes` at the given seconds,
// then checks at the given seconds, each expecting a reason (or none).
struct Case {
    const char* name;
    std::function<std::vector<std::pair<double, size_t>>()> pieces;
    // Must be in ascending time, because the loop that feeds pieces only moves forward.
    std::vector<std::pair<double, const char*>> checks;  // second, fragment ("" goes on)
};

std::vector<std::pair<double, size_t>> Every(double from, double to, double gap, size_t bytes) {
    std::vector<std::pair<double, size_t>> out;
    // The small margin keeps rounding in the repeated additions from dropping the last piece. With
    // to below from, the list is empty.
    for (double t = from; t <= to + 1e-9; t += gap) out.emplace_back(t, bytes);
    return out;
}

TEST(TransferPaceTest, GivesUpOnSilenceAndOnTricklesButNotOnBursts) {
    const Case cases[] = {
        {"nothing at all",
         [] { return Every(0, -1, 1, 0); },
         {{29.9, ""}, {30, "stalled: nothing received for 30 s"}}},
        {"2 KiB/s throughout",
         [] { return Every(0.1, 120, 0.1, 205); },
         {{30, ""}, {60, ""}, {120, ""}}},
        {"20 bytes a second",
         [] { return Every(0.5, 90, 0.5, 10); },
         {{29.9, ""}, {30.1, "too slow: "}, {60, "too slow: "}}},
        // 40 KiB at once, quiet for 29 s, and again: the average holds.
        {"bursts within the stall time",
         [] {
             return std::vector<std::pair<double, size_t>>{{0.1, 40960}, {29, 40960}, {58, 40960}};
         },
         {{30, ""}, {57.9, ""}, {87.9, ""}, {88.1, "stalled"}}},
        // The window slides: a fast start does not pay for a slow rest.
        {"fast, then a trickle",
         [] {
             auto p = Every(0.1, 1, 0.1, 104858);
             auto rest = Every(1.5, 100, 0.5, 5);
             p.insert(p.end(), rest.begin(), rest.end());
             return p;
         },
         {{30, ""}, {31, ""}, {33, "too slow: "}}},
        // Exactly the minimum passes.
        {"1 KiB/s", [] { return Every(0.25, 120, 0.25, 256); }, {{30, ""}, {90, ""}, {120, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start{};
        auto at = [&](double s) {
            return start +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
        };
        TransferPace pace(TransferLimits{}, start);
        auto pieces = c.pieces();
        size_t next = 0;
        for (auto [when, fragment] : c.checks) {
            // Delivers pieces up to and including the time of the check. Since next carries over,
            // each piece is received once and in order.
            for (; next < pieces.size() && pieces[next].first <= when; ++next)
                pace.Received(pieces[next].second, at(pieces[next].first));
            const std::string why = pace.Check(at(when));
            // An empty fragment would be found in any string, so "goes on" needs its own test for
            // an empty reason.
            if (*fragment == '\0')
                EXPECT_EQ(why, "") << "at " << when << " s";
            else
                EXPECT_NE(why.find(fragment), std::string::npos) << "at " << when << " s: " << why;
        }
    }
}

TEST(TransferPaceTest, LimitsMustBePositiveAndFinite) {
    EXPECT_TRUE(TransferLimits{}.Valid());
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((TransferLimits{0.2, 1, 0.5}.Valid()));
    // Zero, negative, infinite and NaN values are each tried. NaN needs its own case because it
    // compares false with everything, so a plain "<= 0" test would let it through.
    for (TransferLimits bad :
         {TransferLimits{0, 1024, 30}, TransferLimits{30, -1, 30},
          TransferLimits{30, 1024, 1.0 / 0.0}, TransferLimits{30, 1024, std::nan("")}})
        EXPECT_FALSE(bad.Valid());
}

}  // namespace
