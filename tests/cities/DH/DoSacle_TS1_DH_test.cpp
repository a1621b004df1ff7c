/*
 * Steps a ripple of three transparent rings through simulated time and checks when a ring fires,
 * how it grows and fades, and how it returns to its start. The ring tests build their scene with
 * Rings, run one frame so that the first-frame hooks happen, then advance the clock and read a
 * ring's x scale and sprite alpha. Two counters tell the tests where the cycle stands: index moves
 * on when a ring fires, index1 when one has finished growing.
 */
#include "cities/DH/DoSacle_TS1_DH.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/cities/DH/SceneEffectsFixture.h"

namespace {

namespace sb = qvtest::scene;
using dhsmall::SceneEffectsTest;

// Three transparent rings at scale 0.55 (ids 10..12).
sb::Obj Rings(float grow, float interval) {
    sb::Obj ripple("Ripple");
    // The ids 10 + i must match the yuans references below, and the names are the paths that Scale
    // and Alpha look up.
    for (int i = 0; i < 3; ++i)
        ripple.Child(sb::Obj("yuan" + std::to_string(i))
                         .Id(10 + i)
                         .Scale(0.55, 0.55, 0.55)
                         .With(sb::Comp("SpriteRenderer").Field("color", sb::List(1, 1, 1, 0))));
    return ripple.With(sb::Comp("DoSacle_TS1_DH")
                           .Field("yuans", sb::Refs({10, 11, 12}))
                           .Field("doScaleTimer", grow)
                           .Field("intervalTimer", interval));
}

class DoSacleTest : public SceneEffectsTest {
protected:
    float Scale(int i) { return At("Ripple/yuan" + std::to_string(i))->LocalScale().x; }
    float Alpha(int i) {
        return At("Ripple/yuan" + std::to_string(i))
            ->GetComponent<engine::SpriteRenderer>()
            ->color.a;
    }
    DoSacle_TS1_DH* Comp() { return At("Ripple")->GetComponent<DoSacle_TS1_DH>(); }
};

TEST_F(DoSacleTest, TheFirstRingFiresHalfASecondInWhateverTheInterval) {
    for (float interval : {0.2f, 5.0f}) {
        Load({Rings(2, interval)});
        StepFrames(1);
        EXPECT_FLOAT_EQ(Comp()->intervalValue, interval);
        EXPECT_EQ(Comp()->yuansSpr.size(), 3u);
        // One frame plus 0.45 s is still short of the 0.5 s delay; the next 0.1 s passes it. The
        // intervals 0.2 and 5 lie on either side of the delay, so a first shot tied to the
        // interval would fail one of the two runs.
        StepSeconds(0.45);
        EXPECT_FLOAT_EQ(Scale(0), 0.55f) << interval;
        StepSeconds(0.1);
        EXPECT_EQ(Comp()->index, 1) << interval;
    }
}

TEST_F(DoSacleTest, ARingGrowsFadesInAndOutThenTheOldestShrinksBack) {
    // The 5 s interval keeps a second ring from firing during the 2 s or so measured here.
    Load({Rings(2, 5)});
    StepFrames(1);
    while (Comp()->index == 0) StepFrames(1);
    // Fired: alpha 0 -> 0.5 in 0.5 s, scale 0.55 -> 3.85 in 2 s, then alpha -> 0.
    StepSeconds(0.25);
    EXPECT_NEAR(Alpha(0), 0.25f, 0.03f);
    StepSeconds(0.25);
    EXPECT_NEAR(Alpha(0), 0.5f, 0.03f);
    // A quarter of the 2 s growth is done: 0.55 + 0.825 = 1.375.
    EXPECT_NEAR(Scale(0), 0.55f + 3.3f / 4, 0.05f);
    StepSeconds(0.75);
    // 1.25 s after firing, the fade-out that fills the last 1.5 s is half way, so 0.5 has dropped
    // to 0.25.
    EXPECT_NEAR(Alpha(0), 0.25f, 0.03f);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(Scale(0), 0.55f) << "reset once grown";
    EXPECT_NEAR(Alpha(0), 0, 1e-4);
    EXPECT_EQ(Comp()->index1, 1);
}

TEST_F(DoSacleTest, WithAShortIntervalSeveralRingsGrowAtOnceAndWrapAround) {
    Load({Rings(2, 0.4f)});
    StepFrames(1);
    StepSeconds(1.45);  // fired near 0.5, 0.9, 1.3 s
    EXPECT_GT(Scale(0), 1);
    EXPECT_GT(Scale(1), 0.6f);
    EXPECT_GT(Scale(2), 0.55f);
    EXPECT_EQ(Comp()->index, 0) << "wraps to the first ring";
    EXPECT_EQ(Comp()->index1, 0) << "none has finished growing";
    // At about 3.05 s the third ring, fired near 1.3 s, still has a quarter second to grow.
    StepSeconds(1.6);  // the first two have grown (near 2.5 and 2.9 s)
    EXPECT_EQ(Comp()->index1, 2);
}

TEST_F(DoSacleTest, NoRingsLogsAndDoesNothing) {
    Load({sb::Obj("Ripple").With(sb::Comp("DoSacle_TS1_DH"))});
    StepSeconds(2);
    EXPECT_TRUE(log_.Contains("波纹没有配置圆环"));
}

}  // namespace
