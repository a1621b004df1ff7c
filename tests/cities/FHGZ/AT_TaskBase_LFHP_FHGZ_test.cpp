// The sword lock in Fenghuang old town's shipped scene, played by taps: the
// steps of each sword (with the wrap from 0 to 5), the 4-2-3 win in any
// order and no smaller set of taps, the box's opening, and a later visit.
#include "cities/FHGZ/AT_TaskBase_LFHP_FHGZ.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "tests/cities/FHGZ/FHGZSceneFixture.h"

namespace {

using Index = std::array<int, 3>;

// Drives the lock in slot 11 through the colliders of its swords, then compares both the lock's
// `index` and the swords' positions in the scene.
class LFHPTest : public fhgzscene::FHGZSceneTest {
protected:
    // The finished slots must be set before the scene loads, because a taken slot 11 changes how
    // the lock comes up. A second call in one test loads the scene again and points `lock_` at the
    // new lock.
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadFHGZ();
        lock_ = Get<AT_TaskBase_LFHP_FHGZ>("task_11");
        ASSERT_TRUE(lock_);
    }
    static std::string Sword(int s) { return "FHGZ_LFHP_Jian_" + std::to_string(s); }
    // A finger's tap on sword s: it misses while the sword's box is off.
    static bool TapSword(int s) {
        // The box is checked by hand because Click goes straight to the content object. Without
        // the check, a tap on a switched-off sword would still count. A missing node or box also
        // reads as a missed tap.
        auto* content = Get<::ElementContent>(Sword(s) + "/main/content");
        engine::BoxCollider2D* box = content ? content->Box2D() : nullptr;
        if (!box || !box->Enabled()) return false;
        content->Click(false);
        return true;
    }
    // Each sword stands on its track position `index[s]`.
    void ExpectOn(const Index& index) {
        for (int s = 0; s < 3; ++s) {
            const auto& track = s == 0   ? lock_->jianPath_0
                                : s == 1 ? lock_->jianPath_1
                                         : lock_->jianPath_2;
            // Only x and y are compared, within 1e-4, so a sword's depth may differ from that of
            // its track point. No time is stepped before this check, so a sword has to stand on
            // its new point as soon as the tap returns.
            const engine::Vec3 at = lock_->jian[s]->LocalPosition();
            const engine::Vec3 want = track.at(index[s])->LocalPosition();
            EXPECT_TRUE(std::abs(at.x - want.x) < 1e-4f && std::abs(at.y - want.y) < 1e-4f)
                << "sword " << s << " not on position " << index[s];
        }
    }
    bool Opened() { return ShownAt("FHGZ_LFHP_BoxOpen") && ShownAt("souvenir_11/main"); }

    AT_TaskBase_LFHP_FHGZ* lock_ = nullptr;
};

TEST_F(LFHPTest, EachTapStepsItsSwordsOnePositionBackAndPositionZeroWrapsToFive) {
    // `taps` lists sword numbers in tap order from a fresh start, and `want` is the `index` they
    // lead to. Tapping sword 1 takes {0, 3, 5} to {5, 2, 4}: each sword goes back one, and 0 wraps
    // to 5. Six such taps are a full turn.
    struct Case {
        const char* name;
        std::vector<int> taps;
        Index want;
    };
    const std::vector<Case> cases = {
        {"nothing tapped", {}, {0, 3, 5}},
        {"sword 0: swords 0 (wrapping) and 1", {0}, {5, 2, 5}},
        {"sword 1: all three", {1}, {5, 2, 4}},
        {"sword 2: swords 1 and 2", {2}, {0, 2, 4}},
        {"the middle sword six times: back where they were", {1, 1, 1, 1, 1, 1}, {0, 3, 5}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // InitGame puts the swords back on {0, 3, 5}, so the cases share one loaded scene without
        // affecting each other.
        lock_->InitGame();
        for (int s : c.taps) ASSERT_TRUE(TapSword(s));
        EXPECT_EQ(lock_->index, c.want);
        ExpectOn(c.want);
        EXPECT_FALSE(Opened());
    }
}

TEST_F(LFHPTest, OnlyFourTwoAndThreeTapsOpenTheLock) {
    Load();
    // Every count of taps up to five a sword; the lock ignores their order.
    std::vector<Index> opening;
    // Positions repeat after six steps, so counts 0 to 5 cover the distinct outcomes. Sword 0
    // moves a+b steps, sword 1 a+b+c and sword 2 b+c. Home needs these to be 0, 3 and 5 modulo 6,
    // which gives c = 3, b = 2, a = 4.
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 6; ++c) {
                lock_->InitGame();
                // The handlers are called directly, so the colliders play no part. The run {4, 2,
                // 4} passes through {0, 0, 0} on its ninth call, and its tenth must still move the
                // swords, or it would be listed as a second solution.
                for (int i = 0; i < a; ++i) lock_->ClickJianZero();
                for (int i = 0; i < b; ++i) lock_->ClickJianOne();
                for (int i = 0; i < c; ++i) lock_->ClickJianTwo();
                if (lock_->index == Index{0, 0, 0}) opening.push_back({a, b, c});
            }
    EXPECT_EQ(opening, (std::vector<Index>{{4, 2, 3}}));
}

TEST_F(LFHPTest, TheBoxOpensOnTheTapThatBringsTheLastSwordHomeInAnyOrder) {
    // Both orders hold four taps on sword 0, two on sword 1 and three on sword 2. The first groups
    // them by sword and the second mixes them.
    const std::vector<std::vector<int>> orders = {
        {0, 0, 0, 0, 1, 1, 2, 2, 2},
        {2, 1, 0, 2, 0, 1, 0, 2, 0},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        // Each order gets a newly loaded scene, since the previous pass ended with the box open
        // and the souvenir taken.
        Load();
        for (size_t i = 0; i < order.size(); ++i) {
            ASSERT_TRUE(TapSword(order[i])) << i;
            // The last tap is left out because it is the one that must reach {0, 0, 0}. An earlier
            // hit would mean that fewer taps solve the lock.
            if (i + 1 < order.size()) {
                EXPECT_NE(lock_->index, (Index{0, 0, 0})) << i;
            }
        }
        ExpectOn({0, 0, 0});
        for (int s = 0; s < 3; ++s) {
            EXPECT_FALSE(TapSword(s)) << "a solved lock takes no tap";
        }
        EXPECT_FALSE(Opened()) << "the box first slides away";
        StepSeconds(1.1);
        EXPECT_TRUE(Opened());
        EXPECT_FALSE(ShownAt("FHGZ_LFHP_BoxClosed"));
        EXPECT_EQ(lock_->spriteRendererMask->sortingOrder, AT_TaskBase_LFHP_FHGZ::kMaskOrder);
        // The souvenir gets a further 0.3 s after the box is open before it is tapped, and its
        // pickup 0.5 s before slot 11 is checked.
        StepSeconds(0.3);
        Tap("souvenir_11");
        StepSeconds(0.5);
        EXPECT_TRUE(Taken(11));
    }
}

TEST_F(LFHPTest, ALaterVisitShowsTheSwordsHomeAndUntappableWithTheBoxClosed) {
    // With slot 11 already taken, the swords must be home without a tap, so the position check
    // runs straight after loading.
    Load({11});
    ExpectOn({0, 0, 0});
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(TapSword(s));
    EXPECT_TRUE(ShownAt("FHGZ_LFHP_BoxClosed"));
    EXPECT_FALSE(Opened());
}

}  // namespace
