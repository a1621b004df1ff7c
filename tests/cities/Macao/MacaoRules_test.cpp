// Macao's rules that stand on their own: the list shuffle, the dice claims,
// the points duel, the undercover draw and rounds, the family tree's deal
// and the per-kind count of the find tasks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cities/Macao/AT_08_DiceController_Macao.h"
#include "cities/Macao/At_03_Macao.h"
#include "cities/Macao/At_05_Macao.h"
#include "cities/Macao/At_12_GameTC_Macao.h"
#include "cities/Macao/At_13_game2Controller_Macao.h"
#include "cities/Macao/At_14_gameTC_Macao.h"
#include "cities/Macao/MacaoExtention.h"
#include "engine/random/RandomGenerator.h"
#include "level/StrCutLine.h"

namespace {

// Tests Macao's rule functions without loading a scene, by passing in small inputs and comparing
// the full result. Random deals run either on a fixed seed or on a fixed clock source, so each run
// repeats exactly. The clock source is shared state, so the tests that set it clear it again at
// their end. The find tasks are built bare, with their needs and counts filled in by hand before
// an item is counted.
TEST(MacaoShuffle, EveryElementReachesEveryPositionAndShortListsStayAsTheyAre) {
    engine::RandomGenerator rng(7);
    // seen[v] holds the positions value v has ended at.
    std::vector<std::set<int>> seen(3);
    // With a fair shuffle a value misses a given position in two runs out of three, so 300 runs
    // leave practically no chance of a gap.
    for (int run = 0; run < 300; ++run) {
        std::vector<int> list = {0, 1, 2};
        MacaoExtention::RandomList(list, rng);
        // A multiset keeps duplicates, so a shuffle that copied one value over another would show
        // up here.
        EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{0, 1, 2}));
        for (int p = 0; p < 3; ++p)
            seen[static_cast<size_t>(list[static_cast<size_t>(p)])].insert(p);
    }
    for (int v = 0; v < 3; ++v) EXPECT_EQ(seen[static_cast<size_t>(v)].size(), 3u) << v;

    // Lists of no or one element have nothing to swap and must come back unchanged.
    std::vector<int> empty;
    MacaoExtention::RandomList(empty, rng);
    EXPECT_TRUE(empty.empty());
    std::vector<std::string> one = {"only"};
    MacaoExtention::RandomList(one, rng);
    EXPECT_EQ(one, std::vector<std::string>{"only"});

    // Two orders of a pair both occur: the last element may stay last.
    std::set<std::vector<int>> pairs;
    for (int run = 0; run < 50; ++run) {
        std::vector<int> pair = {0, 1};
        MacaoExtention::RandomList(pair, rng);
        pairs.insert(pair);
    }
    // A shuffle that always moved the last element would give {1, 0} each time and leave only one
    // order in the set.
    EXPECT_EQ(pairs.size(), 2u);
}

TEST(MacaoShuffle, TheClockSeededFormFollowsTheFixedSeed) {
    // The form without a generator seeds itself from the clock. Holding the clock at 42 gives both
    // calls the same seed, and so the same order.
    engine::RandomGenerator::SetClockSource([] { return uint64_t{42}; });
    std::vector<int> a = {0, 1, 2, 3, 4, 5, 6}, b = a;
    MacaoExtention::RandomList(a);
    MacaoExtention::RandomList(b);
    EXPECT_EQ(a, b);
    // The source is static and would otherwise carry over into later tests.
    engine::RandomGenerator::SetClockSource({});
}

TEST(MacaoDice, EachClaimIsJudgedOnItsOwnDice) {
    // Round 2 accepts 3, 3 but not 3, 4, and round 3 accepts 1, 1 but not 1, 6. In round 4 a six
    // on either die is enough, so 6, 2 and 5, 6 pass while 5, 5 fails. Rounds 1 and 5 are false
    // even for a pair.
    struct Case {
        int round, a, b;
        bool truth;
    } cases[] = {{2, 3, 3, true},  {2, 3, 4, false}, {3, 1, 1, true}, {3, 1, 6, false},
                 {4, 6, 2, true},  {4, 5, 6, true},  {4, 6, 6, true}, {4, 5, 5, false},
                 {5, 6, 6, false}, {1, 3, 3, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AT_08_DiceController_Macao::CheckResult(c.round, c.a, c.b), c.truth)
            << c.round << ": " << c.a << ", " << c.b;
}

TEST(MacaoPointsDuel, TwoWinsOrTwoLossesDecideAndThreeUndecidedCardsLose) {
    // The sign favours the smaller first number: 3 against 5 scores 1, and 7 against 5 scores -1.
    EXPECT_EQ(At_13_game2Controller_Macao::Score(3, 5), 1);
    EXPECT_EQ(At_13_game2Controller_Macao::Score(5, 5), 0);
    EXPECT_EQ(At_13_game2Controller_Macao::Score(7, 5), -1);
    // Two wins or two losses settle the duel whatever is left. Short of that, 0 means play on
    // while cards remain, and running out is a loss: one win, no losses and no cards left gives
    // -1.
    struct Case {
        int wins, losses, left, decided;
    } cases[] = {{1, 0, 2, 0}, {2, 0, 1, 1},  {0, 2, 1, -1}, {1, 1, 1, 0},
                 {2, 1, 0, 1}, {1, 2, 0, -1}, {1, 0, 0, -1}, {0, 0, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(At_13_game2Controller_Macao::Decide(c.wins, c.losses, c.left), c.decided)
            << c.wins << "/" << c.losses << " with " << c.left << " left";
}

TEST(MacaoUndercover, TheUndercoversAreWhereZeroAndOneEndedAndEachRoundSpeaksThePlayersStillIn) {
    // The result lists the position of 0 first and then that of 1, unsorted. In {3, 0, 4, 1, 2}
    // they stand at 1 and 3, while {1, 0, 2, 3, 4} gives 1 before 0.
    EXPECT_EQ(At_14_gameTC_Macao::Undercovers({3, 0, 4, 1, 2}), (std::vector<int>{1, 3}));
    EXPECT_EQ(At_14_gameTC_Macao::Undercovers({1, 0, 2, 3, 4}), (std::vector<int>{1, 0}));

    const std::vector<std::string> normal = {"n0", "n1", "n2"}, cover = {"c0", "c1"};
    auto round1 =
        At_14_gameTC_Macao::RoundLines({false, false, false, false, false}, {1, 3}, normal, cover);
    // Players speak in seat order, and each takes the next unused line of his own side's list.
    // Seat 2 therefore gets "n1", not "n2".
    std::vector<std::pair<int, std::string>> want1 = {
        {0, "n0"}, {1, "c0"}, {2, "n1"}, {3, "c1"}, {4, "n2"}};
    EXPECT_EQ(round1, want1);
    // Round 2: the undercover voted out (3) no longer speaks.
    auto round2 = At_14_gameTC_Macao::RoundLines({false, false, false, true, false}, {1},
                                                 {"m0", "m1", "m2"}, {"d0"});
    // Seat 4 gets "m2" because lines are used up by the players who speak. The silent seat 3 takes
    // none.
    std::vector<std::pair<int, std::string>> want2 = {{0, "m0"}, {1, "d0"}, {2, "m1"}, {4, "m2"}};
    EXPECT_EQ(round2, want2);
}

TEST(MacaoFamilyTree, TheDealKeepsEveryPersonOnceAndPutsPersonZeroLast) {
    engine::RandomGenerator::SetClockSource([] { return uint64_t{5}; });
    // One place is the edge case: person 0 is then both the whole deal and its last entry.
    for (int places : {1, 2, 5}) {
        std::vector<int> ids = At_12_GameTC_Macao::Deal(places);
        ASSERT_EQ(static_cast<int>(ids.size()), places);
        EXPECT_EQ(ids.back(), 0);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), static_cast<size_t>(places));
    }
    // With no places there is not even a person 0 to put last.
    EXPECT_TRUE(At_12_GameTC_Macao::Deal(0).empty());
    engine::RandomGenerator::SetClockSource({});
}

TEST(MacaoKindFind, EachItemCountsForItsKindAndTheCountTextIsCutByCountedCharacters) {
    At_03_Macao dish;
    dish._itemNeedCount = {2, 1, 1, 1};
    dish._itemCounts = {0, 0, 0, 0};
    // Items belong to kinds by running totals of the needs. With 2, 1, 1, 1, items 0 and 1 fall to
    // kind 0 and items 2, 3 and 4 to kinds 1, 2 and 3. Index 9 lies beyond the total of five.
    for (int i : {0, 1, 2, 3, 4, 9}) dish.SetItemCount(i);
    EXPECT_EQ(dish._itemCounts, (std::vector<int>{2, 1, 1, 1})) << "index 9 counts for none";

    At_05_Macao dragon;
    dragon._itemNeedCount = {2, 2};
    dragon._itemCounts = {0, 0};
    // With needs of 2 and 2, item 2 is the first of the second kind. The text below therefore
    // reads 0 of 2 for the first kind and 1 of 2 for the second.
    dragon.SetItemCount(2);
    const std::string text = dragon.GetCountStr();
    EXPECT_EQ(text,
              ",<color=\"#8C1111\">龙头</color><color=\"#8C1111\">0</color>/<color=\"#8C1111\">2"
              "</color>,<color=\"#8C1111\">龙尾</color><color=\"#8C1111\">1</color>/<color="
              "\"#8C1111\">2</color>");
    // Tags and the digits 1 and 8 do not count: 12 counted characters in all,
    // one break after the eighth.
    const std::string cut = StrCutLine(text, 8);
    EXPECT_EQ(std::count(cut.begin(), cut.end(), '\n'), 1);
}

}  // namespace
