/*
 * These tests pin how the list, random and JSON helpers of ExpandCommon and PXUtils behave on
 * ordinary, short, empty and malformed input. Random results are checked in two ways: exactly, by
 * replaying the same draws on a second generator with an equal seed, or loosely, by sorting,
 * counting and testing membership where the order is left to chance. Log text is part of the
 * expected result, because several helpers report bad input through the log and still return a
 * value. The log is cleared inside a test where an earlier message could satisfy a later check.
 */
#include "foundation/ExpandCommon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/json/JsonValue.h"
#include "foundation/PXUtils.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::RandomGenerator;

class RandomListTest : public qvtest::EngineTest {
protected:
    // A fixed seed makes the engine's shared generator repeat the same draws on each run, so the
    // statistical checks cannot fail now and then.
    void SetUp() override { engine::Random::SetSeed(20240611); }
    // The clock source is static and outlives the test; one pinned by a test would otherwise still
    // drive clock seeding in the next.
    void TearDown() override { RandomGenerator::SetClockSource({}); }

    static std::map<int, int> Counts(const std::vector<int>& bag) {
        std::map<int, int> out;
        for (int i : bag) ++out[i];
        return out;
    }
};

// The expected slots match weight × 100 computed in float and rounded up. 0.3f * 100 lands just
// above 30 and takes 31 slots, while 0.1f * 100 rounds to exactly 10. The bag can therefore hold
// more than 100 entries: 61 + 16 + 25 = 102 in the third case.
TEST_F(RandomListTest, ProbabilityBagSlotCounts) {
    struct Case {
        std::vector<float> weights;
        std::map<int, int> slots;
    };
    for (const Case& c : std::vector<Case>{
             {{0.5f, 0.5f}, {{0, 50}, {1, 50}}},
             {{0.3f, 0.7f}, {{0, 31}, {1, 70}}},
             {{0.6f, 0.15f, 0.25f}, {{0, 61}, {1, 16}, {2, 25}}},
             {{0.1f, 0.2f, 0.25f, 0.45f}, {{0, 10}, {1, 20}, {2, 25}, {3, 45}}},
         }) {
        const int pick = ExpandCommon::RadomForProbability(c.weights);
        // The bag is static and still holds the slots of the call just made, so it must be read
        // before the next draw. Exact counts also show that nothing is left in it from the
        // previous case.
        EXPECT_EQ(Counts(ExpandCommon::_findList), c.slots);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, static_cast<int>(c.weights.size()));
    }
    EXPECT_FALSE(log_.Contains("RadomForProbability"));
}

TEST_F(RandomListTest, ProbabilityNeverReadsPastItsBag) {
    std::set<int> seen;
    // Weights of 0.1 and 0.2 add up to only 0.3. The result must still be one of the two indices,
    // and 300 draws are plenty for both to turn up.
    for (int i = 0; i < 300; ++i) seen.insert(ExpandCommon::RadomForProbability({0.1f, 0.2f}));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_TRUE(log_.Contains("RadomForProbability:概率之和不足1"));
    // With all weights zero the pick falls back to index 0, while an empty weight list has no
    // valid index and gives -1.
    EXPECT_EQ(ExpandCommon::RadomForProbability({0.0f, 0.0f}), 0);
    EXPECT_EQ(ExpandCommon::RadomForProbability({}), -1);
}

TEST_F(RandomListTest, ShuffleListSwapsWithTheFirstSlotOncePerElement) {
    // The design's reordering, replayed on a generator with the same seed.
    std::vector<int> list = {1, 2, 3, 4, 5};
    // Copied before the call, so the replay starts from the original order whatever the helper
    // does to its argument.
    std::vector<int> expected = list;
    RandomGenerator twin(77);
    // Seeding comes right before the shuffle: any draw from the shared generator in between would
    // put it out of step with the twin.
    engine::Random::SetSeed(77);
    // The upper bound of Int is exclusive, so Int(0, 5) yields 0 to 4, the valid positions of five
    // elements.
    for (size_t i = 0; i < expected.size(); ++i)
        std::swap(expected[0], expected[static_cast<size_t>(twin.Int(0, 5))]);
    EXPECT_EQ(PXUtils::ShuffleList(list), expected);

    std::vector<int> one = {9}, none;
    EXPECT_EQ(PXUtils::ShuffleList(one), std::vector<int>{9});
    EXPECT_TRUE(PXUtils::ShuffleList(none).empty());

    // Two elements end swapped exactly when an odd number of draws hit 1.
    int swapped = 0;
    // Each shuffle of two elements makes two draws of 0 or 1. Of the four equally likely pairs,
    // (0,1) and (1,0) swap and (0,0) and (1,1) do not, hence 0.5. Element 0 is 1 exactly when the
    // pair ended swapped, so the sum counts swaps. The tolerance of 0.05 is over four standard
    // deviations for 2000 trials.
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> two = {0, 1};
        swapped += PXUtils::ShuffleList(two)[0];
    }
    EXPECT_NEAR(swapped / 2000.0, 0.5, 0.05);
}

TEST_F(RandomListTest, ListRandomNeverDrawsTheLastPosition) {
    // ListRandom seeds itself from the clock, so a constant clock makes its draws repeatable.
    RandomGenerator::SetClockSource([] { return uint64_t{5}; });
    // Draws are in [0, n-2]: with two elements the only draw is 0, so the
    // second step always swaps.
    std::vector<std::string> two = {"a", "b"};
    EXPECT_EQ(ExpandCommon::ListRandom(two), (std::vector<std::string>{"b", "a"}));

    std::vector<int> list = {0, 1, 2, 3, 4, 5};
    std::vector<int> expected = list;
    // ClockSeed under the pinned clock gives the twin the seed that ListRandom uses.
    RandomGenerator twin(RandomGenerator::ClockSeed());
    for (int i = 0; i < 6; ++i) {
        // Six elements but an exclusive bound of 5: j runs from 0 to 4. At i = 5 the draw can
        // never equal i, so the last element is always moved.
        int j = twin.Int(0, 5);
        if (j != i) std::swap(expected[static_cast<size_t>(i)], expected[static_cast<size_t>(j)]);
    }
    EXPECT_EQ(ExpandCommon::ListRandom(list), expected);
}

TEST_F(RandomListTest, RandomChildren) {
    const std::vector<int> list = {1, 2, 3, 4};
    // Asking for exactly the list's size already takes the branch that logs and hands the list
    // back in its order.
    std::vector<int> all = PXUtils::GetRandomChilds(list, 4);
    EXPECT_EQ(all, list) << "unshuffled";
    EXPECT_TRUE(log_.Contains("获取数量大于List数量 返回原List！"));
    std::vector<int> two = PXUtils::GetRandomChilds(list, 2);
    ASSERT_EQ(two.size(), 2u);
    // The source values are all different, so unequal values prove that two different positions
    // were drawn.
    EXPECT_NE(two[0], two[1]);
    for (int v : two) EXPECT_TRUE(std::count(list.begin(), list.end(), v));
}

// Duplicated values count once in a draw without repeats. {1, 1, 2} can supply only two of the
// three requested, and the helpers return those two instead of failing or looping for a third.
TEST_F(RandomListTest, DistinctDrawsReturnWhatExistsWhenTooFew) {
    std::vector<int> got = ExpandCommon::RadomRemoveBackNew(std::vector<int>{1, 1, 2}, 3, {});
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log_.Contains("RadomRemoveBackNew:不重复的元素只有 2 个"));

    // The weighted form returns a result that may be absent, so it is tested before it is
    // dereferenced. Running short, as here with a single distinct 7, still counts as a result.
    auto gl = ExpandCommon::RadomRemoveBackNewForGL(std::vector<int>{7, 7}, 2, {},
                                                    std::vector<int>{1, 1});
    ASSERT_TRUE(gl);
    EXPECT_EQ(*gl, std::vector<int>{7});

    std::vector<int> fingers = ExpandCommon::GetFingerCountInOneList(std::vector<int>{4, 5}, 5);
    std::sort(fingers.begin(), fingers.end());
    EXPECT_EQ(fingers, (std::vector<int>{4, 5}));
    EXPECT_TRUE(log_.Contains("GetFingerCountInOneList:"));
}

TEST_F(RandomListTest, InterferenceIndicesReferToTheShrinkingList) {
    // Index 0 twice removes 10, then 20.
    std::vector<int> got =
        ExpandCommon::RadomRemoveBackNew(std::vector<int>{10, 20, 30, 40}, 2, {0, 0}, false, false);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{30, 40}));

    // Excluding index 1 leaves only 5. With repeats allowed, the same element can fill all six
    // requested places.
    std::vector<int> repeated =
        ExpandCommon::RadomRemoveBackNew(std::vector<int>{5, 6}, 6, {1}, /*chongfu=*/true);
    EXPECT_EQ(repeated, std::vector<int>(6, 5));

    log_.Clear();
    // Index 3 does not exist in a list of one element; the call reports it and goes on.
    ExpandCommon::RadomRemoveBackNew(std::vector<int>{1}, 1, {3});
    EXPECT_TRUE(log_.Contains("排除下标越界"));

    // One weight for two elements gives no result, even though excluding index 0 would leave a
    // single element: weights are matched to the full list. The next call passes three weights for
    // three elements, one of them excluded, and succeeds.
    EXPECT_FALSE(ExpandCommon::RadomRemoveBackNewForGL(std::vector<int>{1, 2}, 1, {0},
                                                       std::vector<float>{0.5f}));
    auto pool = ExpandCommon::RadomRemoveBackNewForGL(std::vector<int>{1, 2, 3}, 2, {0},
                                                      std::vector<float>{1, 1, 1}, false, false);
    ASSERT_TRUE(pool);
    std::sort(pool->begin(), pool->end());
    EXPECT_EQ(*pool, (std::vector<int>{2, 3}));
}

TEST_F(RandomListTest, FillingAndRedrawing) {
    std::vector<int> list = {3, 4};
    // RadomStuff grows the list in place to the requested size, using only values it already
    // holds; RadomRemove then cuts it to the requested size in the same way.
    ExpandCommon::RadomStuff(list, 6);
    ASSERT_EQ(list.size(), 6u);
    for (int v : list) EXPECT_TRUE(v == 3 || v == 4);
    EXPECT_EQ(std::count(list.begin(), list.end(), 3) >= 1, true);

    ExpandCommon::RadomRemove(list, 3);
    EXPECT_EQ(list.size(), 3u);
    for (int v : list) EXPECT_TRUE(v == 3 || v == 4);

    // An empty list has nothing to draw from, so both helpers leave it empty and log once each,
    // which makes two messages.
    std::vector<int> empty;
    ExpandCommon::RadomStuff(empty, 2);
    ExpandCommon::RadomRemove(empty, 2);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(log_.Count("列表为空"), 2u);

    std::vector<int> rest = ExpandCommon::GetFingerCountInOneList(std::vector<int>{1, 2, 3}, 1,
                                                                  /*_is_CF=*/true);
    EXPECT_EQ(rest.size(), 1u);
}

TEST_F(RandomListTest, ComparisonsAndSearch) {
    EXPECT_TRUE(ExpandCommon::CompareF(std::vector<int>{1, 2, 3}, std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(log_.Contains("反向一样！"));
    // Only the length of the first list is compared, so a longer second list with the same
    // beginning still matches.
    EXPECT_TRUE(ExpandCommon::CompareZ(std::vector<int>{1, 2}, std::vector<int>{1, 2, 9}));
    EXPECT_TRUE(log_.Contains("正向一样！"));
    EXPECT_FALSE(ExpandCommon::CompareZ(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    // A second list shorter than the first is a mismatch and must not be indexed past its end.
    EXPECT_FALSE(ExpandCommon::CompareF(std::vector<int>{1, 2}, std::vector<int>{1}));

    // The search stops at the first closing mark after the opening one, giving "key" and not
    // "key]b".
    EXPECT_EQ(ExpandCommon::Search_string("a[key]b]", "[", "]"), "key");
    EXPECT_EQ(ExpandCommon::Search_string("abc", "[", "]"), "");
}

TEST_F(RandomListTest, IntListHelpers) {
    std::vector<int> v = {9, 9};
    // The previous contents are replaced, not extended: two nines become 0 to 3.
    PXUtils::SetNormalIntListValue(v, 4);
    EXPECT_EQ(v, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(PXUtils::GetFirstNumIndexInList({5, 7, 7}, 7), 1);
    EXPECT_EQ(PXUtils::GetFirstNumIndexInList({5}, 8), -1);
    std::vector<int> s = {3, 1, 2, 1};
    EXPECT_EQ(PXUtils::InsertSort(s), (std::vector<int>{1, 1, 2, 3}));
    int sum = 0;
    int arr[] = {1, 2, 3};
    PXUtils::ForEach(arr, [&](int x) { sum += x; });
    EXPECT_EQ(sum, 6);
}

TEST_F(RandomListTest, JsonOfListsAndDictionaries) {
    EXPECT_EQ(PXUtils::ListToJson(std::vector<int>{1, 2, 3}), R"({"target":[1,2,3]})");
    EXPECT_EQ(PXUtils::ListFromJson<std::string>(R"({"target":["a","b"]})"),
              (std::vector<std::string>{"a", "b"}));

    std::map<std::string, int> dic = {{"a", 1}, {"b", 2}};
    const std::string text = PXUtils::DicToJson(dic);
    EXPECT_EQ(text, R"({"keys":["a","b"],"values":[1,2]})");
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template types.
    EXPECT_EQ((PXUtils::DicFromJson<std::string, int>(text)), dic);

    // Keys and values pair up by position; key 3 has no partner and is dropped.
    auto shorter = PXUtils::DicFromJson<int, int>(R"({"keys":[1,2,3],"values":[10,20]})");
    EXPECT_EQ(shorter, (std::map<int, int>{{1, 10}, {2, 20}}));

    // The first value of a repeated key wins. The duplicate's value 11 is skipped together with
    // its key, so key 2 still gets 20.
    auto dup = PXUtils::DicFromJson<int, int>(R"({"keys":[1,1,2],"values":[10,11,20]})");
    EXPECT_EQ(dup, (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_TRUE(log_.Contains("DicFromJson:重复的键 1"));

    // The duplicate key message above also contains "FromJson:" and would raise the count below to
    // three.
    log_.Clear();
    EXPECT_TRUE((PXUtils::DicFromJson<int, int>("{broken")).empty());
    // This is valid JSON, but the root is an array and not an object with a "target" member, so it
    // is handled like broken text: an empty list and one log entry.
    EXPECT_TRUE(PXUtils::ListFromJson<int>("[1,2]").empty());
    EXPECT_EQ(log_.Count("FromJson:"), 2u);
}

TEST_F(RandomListTest, AtlasSpritesInAtlasOrder) {
    auto atlas = engine::SpriteAtlas::FromDescription(
        "a", R"({"texture":{"key":"t","width":64,"height":64},)"
             R"("sprites":[{"name":"z","rect":[0,0,8,8]},{"name":"a","rect":[8,0,8,8]}]})");
    ASSERT_TRUE(atlas);
    std::vector<engine::SpritePtr> sprites;
    // "z" is listed before "a" in the description, so the result shows that sprites keep the atlas
    // order and are not sorted by name.
    ExpandCommon::DealWithSpriteAltasOrder(sprites, atlas.get());
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "z");
    EXPECT_EQ(sprites[1]->Name(), "a");
}

}  // namespace
