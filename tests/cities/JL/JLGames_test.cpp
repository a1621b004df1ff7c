// Jilin's games by their rules: the kettle's float mix and the fireworks'
// colour cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "cities/JL/AT_TaskBase_XNB_JL.h"
#include "cities/JL/Game0_SJQ_JL.h"

namespace {

using Kettle = Game0_SJQ_JL::Kettle;

// Folds the cups in the order given into a fresh kettle of 400 units at 100 degrees; each cup adds
// 100 units to the mix left before it. For 30 then 40: (400*100 + 100*30) / 500 = 86, then (500*86
// + 100*40) / 600 = 78.33.
Kettle PourAll(const std::vector<int>& degrees) {
    Kettle k;
    for (int d : degrees) k = Game0_SJQ_JL::Pour(k, d);
    return k;
}

TEST(JLKettle, ShownTemperaturesAreTheIntegerPartOfTheFloatMix) {
    struct Case {
        std::vector<int> cups;
        float content;
        const char* shown;
    };
    const Case cases[] = {
        {{90}, 500, "98°C"},
        {{30, 40}, 600, "78°C"},
        {{20, 20, 30, 40}, 800, "63°C"},
    };
    for (const Case& c : cases) {
        const Kettle k = PourAll(c.cups);
        EXPECT_EQ(k.content, c.content);
        // The text cuts the fraction off and does not round: the four cups come to 51000 / 800 =
        // 63.75 and show 63.
        EXPECT_EQ(Game0_SJQ_JL::DegreesText(k.temperature), c.shown);
        EXPECT_NE(k.temperature, Game0_SJQ_JL::kTarget);
    }
}

// Every order of every set of cups: only 30 + 40 + 90 and 20 + 40 + 90 + 90
// ever hit exactly 80 before the kettle is full.
TEST(JLKettle, OnlyTheTwoWinningSetsReachExactlyEighty) {
    // The index is the cup id, so the two 20s and the two 90s stay separate cups. For n cups to
    // mix to 80 their degrees must sum to 80*n - 80: 160 for three cups (30 + 40 + 90), 240 for
    // four (20 + 40 + 90 + 90).
    const std::array<int, 7> cups{20, 20, 30, 40, 70, 90, 90};
    std::vector<std::vector<int>> winners;
    // Sequences of distinct cup ids, up to four pours (800 units).
    std::vector<int> seq;
    std::array<bool, 7> used{};
    // Depth-first search with undo. The lambda receives itself as an argument because it cannot
    // name itself, and the kettle goes by value, so stepping back restores only seq and used.
    auto walk = [&](auto&& self, Kettle k) -> void {
        // The win is tested before the full kettle, because 20 + 40 + 90 + 90 reaches 80 with the
        // very pour that fills it.
        if (k.temperature == Game0_SJQ_JL::kTarget) {
            std::vector<int> d;
            for (int id : seq) d.push_back(cups[static_cast<size_t>(id)]);
            std::sort(d.begin(), d.end());
            winners.push_back(d);
            return;
        }
        if (k.content == Game0_SJQ_JL::kFullContent) return;
        for (int id = 0; id < 7; ++id) {
            if (used[static_cast<size_t>(id)]) continue;
            used[static_cast<size_t>(id)] = true;
            seq.push_back(id);
            self(self, Game0_SJQ_JL::Pour(k, Game0_SJQ_JL::ChangeIdToTemp(id)));
            seq.pop_back();
            used[static_cast<size_t>(id)] = false;
        }
    };
    walk(walk, Kettle{});
    ASSERT_FALSE(winners.empty());
    for (const auto& w : winners)
        EXPECT_TRUE((w == std::vector<int>{30, 40, 90}) || (w == std::vector<int>{20, 40, 90, 90}))
            << w.size();
    // unique drops only neighbouring duplicates, hence the sort. Two entries left prove that both
    // sets were found; the loop above would pass with one.
    std::sort(winners.begin(), winners.end());
    winners.erase(std::unique(winners.begin(), winners.end()), winners.end());
    EXPECT_EQ(winners.size(), 2u);
}

TEST(JLKettle, CupIdsOutsideTheSetPourCold) {
    EXPECT_EQ(Game0_SJQ_JL::ChangeIdToTemp(-1), 0);
    EXPECT_EQ(Game0_SJQ_JL::ChangeIdToTemp(7), 0);
    EXPECT_EQ(Game0_SJQ_JL::ChangeIdToTemp(4), 70);
}

TEST(JLFireworks, ColoursCycleThroughSevenAndTheStartNeedsEachItsOwnCount) {
    int c = 6;
    for (int step = 0; step < 7; ++step) c = AT_TaskBase_XNB_JL::NextColor(c);
    EXPECT_EQ(c, 6);  // a firework tapped past its target needs six more
    EXPECT_EQ(AT_TaskBase_XNB_JL::NextColor(6), 0);

    AT_TaskBase_XNB_JL fw;
    int taps = 0;
    for (size_t i = 0; i < fw.colorOrdors.size(); ++i) {
        int color = fw.colorOrdors[i];
        // Ends only while the target lies on the cycle 0 to 6. A target behind the start is
        // reached by wrapping: 4 to 2 goes 5, 6, 0, 1, 2, five taps.
        while (color != fw.colorOrdorsResult[i]) {
            color = AT_TaskBase_XNB_JL::NextColor(color);
            ++taps;
        }
    }
    // 2->4, 3->0, 5->1, 4->2, 6->6, 1->3, 0->5
    EXPECT_EQ(taps, 2 + 4 + 3 + 5 + 0 + 2 + 5);
}

}  // namespace

#include "cities/JL/Game6_XJR_JL.h"

namespace {

TEST(JLRounds, RoundTimesShrinkByATenthInFloat) {
    EXPECT_FLOAT_EQ(JLRoundPanel::RoundTime(0, 1.9f), 1.9f);
    EXPECT_NEAR(JLRoundPanel::RoundTime(9, 1.9f), 1.0f, 1e-6f);  // the drums' tenth round
    EXPECT_FLOAT_EQ(JLRoundPanel::RoundTime(0, 2.0f), 2.0f);
    EXPECT_NEAR(JLRoundPanel::RoundTime(7, 2.0f), 1.3f, 1e-6f);  // the directions' eighth
}

TEST(JLRounds, ADirectionNeverRepeatsTheLastOne) {
    struct Case {
        int drawn, last, shown;
    };
    // A repeat moves one direction up, except 3, which steps down to 2 to stay within 0 to 3. A
    // last of -1 stands for no sign yet, so the draw is kept.
    const Case cases[] = {{3, 3, 2}, {1, 1, 2}, {0, 0, 1}, {2, 2, 3}, {0, 3, 0}, {2, -1, 2}};
    for (const Case& c : cases) EXPECT_EQ(Game6_XJR_JL::Redraw(c.drawn, c.last), c.shown);
}

}  // namespace

#include <set>
#include <string>

#include "cities/JL/AT_IssueTask_MZHB_JL.h"
#include "cities/JL/AT_IssueTask_XZ_JL.h"
#include "engine/random/RandomGenerator.h"

namespace {

// The costume's request: each piece's name followed by its red counter, cut
// after every eight counted characters (the colour markup, and the 1s and
// the slash of a counter, are not counted).
TEST(JLCostumeRequest, CountersFollowTheirPiecesAndTheLineIsCutByCountedCharacters) {
    const std::string zero = "<color=\"#8C1111\">0/1</color>";
    const std::string one = "<color=\"#8C1111\">1/1</color>";
    struct Case {
        std::array<int, 5> found;
        std::string text;
    };
    // In the first case the opening words count 5 and the 0 of the counter 1, so two more
    // characters fill the line and the cut falls inside the second piece's name. With a 1 found,
    // the counter adds nothing and the whole second name still fits, which puts the cut between a
    // name and its counter.
    const Case cases[] = {
        {{0, 0, 0, 0, 0},
         "帮我找上衣" + zero + "、长\n裤" + zero + "、腰带" + zero + "、木\n鞋" + zero + "、头饰" +
             zero},
        {{1, 1, 1, 1, 1},
         "帮我找上衣" + one + "、长裤\n" + one + "、腰带" + one + "、木鞋" + one + "、头\n饰" +
             one},
        {{1, 0, 0, 0, 0},
         "帮我找上衣" + one + "、长裤\n" + zero + "、腰带" + zero + "、木鞋\n" + zero + "、头饰" +
             zero},
    };
    for (const Case& c : cases) {
        AT_IssueTask_XZ_JL costume;
        costume.info = {"帮我找上衣", "、长裤", "、腰带", "、木鞋", "、头饰"};
        costume.count_ele = c.found;
        costume.SetStr();
        EXPECT_EQ(costume.triggerChatStr, c.text);
    }
}

// The right person is drawn from [0, count - 1): never the last item.
TEST(JLRightPerson, TheDrawNeverPicksTheLastItemAndReachesEveryOther) {
    engine::Random::SetSeed(7);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(AT_IssueTask_MZHB_JL::DrawRight(1), 0) << "an empty range gives 0";
        EXPECT_EQ(AT_IssueTask_MZHB_JL::DrawRight(2), 0);
    }
    std::set<int> drawn;
    // The range for 4 is [0, 3). The seed is fixed, so the 200 draws are the same on each run.
    for (int k = 0; k < 200; ++k) drawn.insert(AT_IssueTask_MZHB_JL::DrawRight(4));
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

}  // namespace
