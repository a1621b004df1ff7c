// Ningxia's task manager: one of the two alternative givers a visit.
#include "cities/NX/ATBaseManager_NX.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/cities/NX/NXSceneFixture.h"

namespace {

// Each row gives the two finished flags, the draw and the index that must come back. With exactly
// one flag set, the other index wins whatever the draw: {true, false, 0} gives 1 although the draw
// says 0. With equal flags, both false or both true, the draw itself is the answer.
TEST(NXManagerChoice, AFinishedAlternativeGivesWayAndOtherwiseTheDrawDecides) {
    struct Case {
        bool first, second;
        int draw, shown;
    };
    for (const Case& c : std::vector<Case>{{true, false, 0, 1},
                                           {true, false, 1, 1},
                                           {false, true, 1, 0},
                                           {false, true, 0, 0},
                                           {false, false, 0, 0},
                                           {false, false, 1, 1},
                                           {true, true, 0, 0},
                                           {true, true, 1, 1}})
        EXPECT_EQ(ATBaseManager_NX::ChooseTrigger(c.first, c.second, c.draw), c.shown)
            << c.first << c.second << " draw " << c.draw;
}

class NXManagerTest : public nxscene::NXSceneTest {};

TEST_F(NXManagerTest, AVisitShowsExactlyOneAlternativeGiverAndTheDrawsShowBoth) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Finished({});
        LoadShipped(seed);
        const bool first = ShownAt("giver_0"), second = ShownAt("giver_13");
        // Comparing the two flags for inequality rejects a visit that shows both givers as well as
        // one that shows neither.
        EXPECT_NE(first, second) << "seed " << seed;
        seen.insert(first ? 0 : 13);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 13}));
}

TEST_F(NXManagerTest, TheUnfinishedAlternativeIsShownWhenTheOtherIsFinished) {
    // The same seed is loaded under both finished sets, so the change of giver comes from the
    // finished slot and not from another draw.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        Finished({0});
        LoadShipped(seed);
        EXPECT_TRUE(ShownAt("giver_13"));
        EXPECT_FALSE(ShownAt("giver_0"));
        Finished({13});
        LoadShipped(seed);
        EXPECT_TRUE(ShownAt("giver_0"));
        EXPECT_FALSE(ShownAt("giver_13"));
    }
}

}  // namespace
