/*
 * Checks how a level's configuration row becomes visible hiding places. InitLevelData draws row
 * numbers into collectResult, and each drawn row shows its quantity at a place in its product's
 * group. Start loads the scene and sets the row, and the tests then run InitLevelData themselves
 * and read the outcome through Shown. Because the draw is random, the main tests repeat it over
 * many seeds and check rules that hold for every result.
 */
#include "level/bar/CollectManangerNew.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "engine/render/Sprite.h"
#include "tests/level/bar/BarSceneFixture.h"

namespace {

using namespace bartest;

// Writes a JSON array: {1, 2} becomes "[1, 2]" and an empty list "[]".
std::string Ints(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + Str(v[i]);
    return s + "]";
}

// The configuration row of "EMS".
std::string Row(int min, int max, const std::vector<int>& typeID, const std::vector<int>& specialID,
                const std::vector<int>& count, const std::vector<int>& weight) {
    // The lists run side by side: typeID holds the value that is drawn, which is a row number, and
    // weight says how often it goes into the bag. That number then selects an entry in specialID
    // and count. The key spellings must stay as they are, since the configuration is read by name.
    return R"({"levelName": "金顶", "minSpecialCount": )" + Str(min) + R"(, "maxSpecialCount": )" +
           Str(max) + R"(, "specialTypeID": )" + Ints(typeID) + R"(, "specialID": )" +
           Ints(specialID) + R"(, "specialCount": )" + Ints(count) + R"(, "speicalWeight": )" +
           Ints(weight) + "}";
}

class CollectManangerNewTest : public BarSceneTest {
protected:
    // SetConfig has to follow Load, which creates the manager it writes to. One slot is enough
    // because the bar itself plays no part here.
    void Start(std::vector<int> places, const std::string& row) {
        Load(BarLayout{}.Slots(1).Places(std::move(places)));
        SetConfig({}, row);
    }
    // Quantities of the shown places of group g, by place index.
    std::map<int, int> Shown(int g) {
        // Hidden places are left out, so the map's size is the number of visible places, and an
        // empty map means the whole group is hidden.
        std::map<int, int> out;
        CollectItemGroup* group = hidden_->groups.at(static_cast<size_t>(g)).Get();
        for (size_t p = 0; p < group->itemGroups.size(); ++p) {
            CollectElement* e = group->itemGroups[p].Get();
            if (e->GetNode()->ActiveSelf()) out[static_cast<int>(p)] = e->collectItemCount;
        }
        return out;
    }
};

TEST_F(CollectManangerNewTest, DrawsByWeightAndShowsEveryProductAtLeastOnce) {
    // Rows: 0 → product 0 ×2, 1 → product 1 ×4, 2 → product 1 ×6, 3 → product 5
    // (weight 0), 4 → product 6 ×10 (weight 3).
    Start(std::vector<int>(8, 3),
          Row(3, 3, {0, 1, 2, 3, 4}, {0, 1, 1, 5, 6}, {2, 4, 6, 8, 10}, {1, 1, 1, 0, 3}));
    // Copies of the specialID and count lists given to Row above, used to work out the expected
    // result; they have to be changed together.
    const std::vector<int> rowProduct = {0, 1, 1, 5, 6};
    const std::vector<int> rowCount = {2, 4, 6, 8, 10};
    bool sawRowFourTwice = false, sawBothProductOneRows = false;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::SetSeed(seed);
        // One scene serves all forty seeds, so the state the groups keep between placements is
        // reset before each draw.
        for (const auto& g : hidden_->groups) {
            g->isFlash = false;
            g->randomList.clear();
        }
        hidden_->InitLevelData("EMS");
        SCOPED_TRACE("seed " + Str(static_cast<int>(seed)));
        // Equal bounds give that very count, although an upper bound above the minimum is itself
        // left out.
        ASSERT_EQ(hidden_->nowRandSpecialCount, 3);
        const std::vector<int>& drawn = hidden_->collectResult;
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 3), 0) << "weight 0 is never drawn";
        for (int r : {0, 1, 2}) EXPECT_LE(std::count(drawn.begin(), drawn.end(), r), 1);
        sawRowFourTwice |= std::count(drawn.begin(), drawn.end(), 4) >= 2;
        sawBothProductOneRows |=
            std::count(drawn.begin(), drawn.end(), 1) && std::count(drawn.begin(), drawn.end(), 2);

        for (int g = 0; g < 8; ++g) {
            // Drawing rows 0, 4, 4 expects {2} in group 0 and {10, 10} in group 6, while the other
            // groups fall back to place 0 with quantity 3. A multiset is needed to keep the two
            // tens apart. Even three draws of row 4 fit the three places of a group.
            std::multiset<int> expected;
            for (int r : drawn)
                if (rowProduct[static_cast<size_t>(r)] == g)
                    expected.insert(rowCount[static_cast<size_t>(r)]);
            std::map<int, int> shown = Shown(g);
            if (expected.empty()) {
                EXPECT_EQ(shown, (std::map<int, int>{{0, 3}}))
                    << "group " << g << " shows its first place";
            } else {
                std::multiset<int> got;
                for (const auto& [p, c] : shown) got.insert(c);
                EXPECT_EQ(got, expected) << "group " << g << ": one distinct place per drawn row";
            }
            for (const auto& [p, c] : shown) {
                CollectElement* e = PlaceAt(g, p);
                EXPECT_EQ(e->collectItemSpecialID, g);
                EXPECT_FLOAT_EQ(e->GetNode()->LocalPosition().z, -3);
                // The scene has been placed repeatedly by now, so a count of one also shows that
                // handlers do not pile up.
                EXPECT_EQ(e->ElementContent()->clickAction.Count(), 1u);
            }
        }
    }
    EXPECT_TRUE(sawRowFourTwice) << "a row of weight 3 can be drawn more than once";
    EXPECT_TRUE(sawBothProductOneRows);
}

TEST_F(CollectManangerNewTest, TheUpperCountIsNeverDrawn) {
    Start({4, 4}, Row(1, 3, {0, 1}, {0, 1}, {1, 1}, {5, 5}));
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::SetSeed(seed);
        hidden_->InitLevelData("EMS");
        counts.insert(hidden_->nowRandSpecialCount);
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
}

TEST_F(CollectManangerNewTest, MoreQuantitiesThanPlacesShowEachPlaceOnce) {
    // All three rows name product 0, but its group has two places. Quantities 1 and 2 take them in
    // order and 3 is dropped.
    Start({2}, Row(3, 3, {0, 1, 2}, {0, 0, 0}, {1, 2, 3}, {1, 1, 1}));
    hidden_->InitLevelData("EMS");
    EXPECT_TRUE(log_.Contains("获取数量大于List数量 返回原List！"));
    EXPECT_EQ(Shown(0), (std::map<int, int>{{0, 1}, {1, 2}}));
}

TEST_F(CollectManangerNewTest, AGroupWithoutPlacesStopsThePlacement) {
    // The row does give product 0 a quantity of 5, so an empty group 0 shows that the placement
    // stops before showing the drawn item.
    Start({2, 0, 2}, Row(1, 1, {0}, {0}, {5}, {1}));
    hidden_->InitLevelData("EMS");
    EXPECT_TRUE(Shown(0).empty()) << "groups before it stay hidden";
    EXPECT_EQ(Shown(2).size(), 2u) << "groups after it keep their authored visibility";
    EXPECT_EQ(PlaceAt(2, 0)->collectItemSpecialID, 0) << "and are not stamped";
    EXPECT_TRUE(hidden_->collectResult.empty());
}

struct BrokenRow {
    // Used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::string row;  // empty: the scene has no row
};

class BrokenConfigurationTest : public CollectManangerNewTest,
                                public testing::WithParamInterface<BrokenRow> {};

TEST_P(BrokenConfigurationTest, StillShowsEveryProductOnce) {
    Start({2, 2}, GetParam().row);
    hidden_->InitLevelData("EMS");
    // The cases differ in what they manage to draw, so only the shared result is checked:
    // something is visible in both groups, and no more is drawn than the largest bag here, two
    // entries.
    for (int g = 0; g < 2; ++g) EXPECT_FALSE(Shown(g).empty()) << "group " << g;
    EXPECT_LE(hidden_->collectResult.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenConfigurationTest,
    testing::Values(BrokenRow{"NoRow", ""},
                    BrokenRow{"MoreDrawsThanTheBag", Row(5, 5, {0, 1}, {0, 1}, {7, 7}, {1, 1})},
                    BrokenRow{"ARowNamingNoGroup", Row(1, 1, {0}, {9}, {7}, {1})},
                    BrokenRow{"ABagValueNamingNoRow", Row(1, 1, {6}, {0}, {7}, {1})}),
    [](const testing::TestParamInfo<BrokenRow>& info) { return std::string(info.param.name); });

TEST_F(CollectManangerNewTest, BarPicturesAreLookedUpByProduct) {
    Load(BarLayout{}.Slots(1).Places({1}));
    auto texture = std::make_shared<engine::Texture>(engine::Texture{"t.png", 64, 64});
    auto sprite = std::make_shared<engine::Sprite>("t:p", texture, engine::Rect{0, 0, 10, 10});
    // The product number is the index in this list. Product 1 has a picture, while 8 lies past the
    // end and -1 before the start, and both give null.
    hidden_->collectSprite = {nullptr, sprite};
    EXPECT_EQ(hidden_->BaseIdGetCollectSprite(1), sprite);
    EXPECT_EQ(level_->BaseIdGetCollectSprite(1), sprite);
    EXPECT_EQ(hidden_->BaseIdGetCollectSprite(8), nullptr);
    EXPECT_EQ(hidden_->BaseIdGetCollectSprite(-1), nullptr);
    EXPECT_TRUE(log_.Contains("没有特产图片 8"));
}

}  // namespace
