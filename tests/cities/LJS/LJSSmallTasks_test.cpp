// The lucky cloud (slot 14), the standing figures (slot 6) and the paired
// finds (slot 3) in the shipped scene; and that the view can rest where each
// tap target of the scene shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/LJS/AT_IssueTask_MHY_LJS.h"
#include "cities/LJS/AT_IssueTask_NGG_LJS.h"
#include "cities/LJS/AT_TaskBase_QCXY_LJS.h"
#include "tests/cities/LJS/LJSSceneFixture.h"

namespace {

using ljsscene::LJSSceneTest;

class LJSSmallTasksTest : public LJSSceneTest {
protected:
    static engine::Node* Cloud() { return At("task_14/LJS_CaiYun"); }
    static float CloudX() { return Cloud()->LocalPosition().x; }
    // Taps and then lets game time pass, so that the effects of the tap have run before the caller
    // checks them.
    void TapAndWait(const std::string& element, double seconds = 0.5) {
        Tap(element);
        StepSeconds(seconds);
    }
};

TEST_F(LJSSmallTasksTest, TheCloudDriftsOnceAndATapTakesItsSouvenirUntilTaken) {
    struct Case {
        const char* name;
        bool takenBefore;
    };
    for (const Case& c : std::vector<Case>{{"a new player", false}, {"taken before", true}}) {
        SCOPED_TRACE(c.name);
        if (c.takenBefore)
            Finished({14});
        else
            Finished({});
        LoadLJS();
        const float startX = CloudX();
        // LoadLJS has run 2.1 s of the visit; the drift starts 30 to 59 s in.
        double t = 2.1;
        // A resting cloud keeps exactly the same x, so the first difference marks the start of the
        // drift. The 70 s limit ends the loop for a cloud that never moves, and the upper bound
        // below then fails.
        while (CloudX() == startX && t < 70) {
            StepSeconds(0.25);
            t += 0.25;
        }
        EXPECT_GE(t, 30.0);
        // The bound is a little above 59 because time is sampled in steps of 0.25 s from 2.1: a
        // drift starting at 59 s is noticed at about 59.1 or 59.35.
        EXPECT_LE(t, 59.5);
        // The drift takes 35 s (earliest start 30 s, earliest end 65 s) and is already under way
        // here, so this wait reaches its end.
        StepSeconds(35);
        EXPECT_FLOAT_EQ(CloudX(), AT_TaskBase_QCXY_LJS::kDriftTo);

        TapAndWait("task_14/LJS_CaiYun");
        EXPECT_TRUE(Taken(14));
        // For the player who had the souvenir before, Taken(14) holds from the start, so the
        // cloud's state is what tells the two cases apart: it goes after a first taking and stays
        // otherwise.
        EXPECT_EQ(Cloud()->ActiveSelf(), c.takenBefore) << "a taken souvenir leaves the cloud be";
    }
}

TEST_F(LJSSmallTasksTest, ATapDuringTheDriftTakesTheSouvenir) {
    Finished({});
    LoadLJS();
    const float startX = CloudX();
    // 62 s in: past the latest start (59 s), before the earliest end (65 s).
    StepSeconds(60);
    // Being strictly between the start and the end proves that the tap lands on a moving cloud.
    EXPECT_GT(CloudX(), startX);
    EXPECT_LT(CloudX(), AT_TaskBase_QCXY_LJS::kDriftTo);
    TapAndWait("task_14/LJS_CaiYun");
    EXPECT_TRUE(Taken(14));
    EXPECT_FALSE(Cloud()->ActiveSelf());
}

TEST_F(LJSSmallTasksTest, AFoundVisitorStandsAsAFigureAMomentLater) {
    Finished({});
    LoadLJS();
    TapAndWait("giver_6");
    Tap("item_6_1");
    // The two waits bracket the delay: no figure 0.2 s after the tap, a figure after 0.35 s in
    // all.
    StepSeconds(0.2);
    EXPECT_FALSE(ShownAt("stand_6_1"));
    StepSeconds(0.15);
    EXPECT_TRUE(ShownAt("stand_6_1"));
    EXPECT_FALSE(ShownAt("stand_6_0")) << "only the one found";
    auto* figure = Get<::ElementContent>("stand_6_1/main/content");
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->Box2D()->Enabled()) << "the figure says its own line when tapped";
}

TEST_F(LJSSmallTasksTest, OnceTakenTheFiguresStandFromTheStart) {
    Finished({6});
    LoadLJS();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // No giver or visitor is tapped in this visit, so the figures come from the finished slot
        // alone, in place of the visitors to be found.
        EXPECT_TRUE(ShownAt("stand_6_" + std::to_string(i)));
        EXPECT_FALSE(ShownAt("item_6_" + std::to_string(i)));
    }
}

TEST_F(LJSSmallTasksTest, EachPairedFindLiftsItsPairWhichIsNotCounted) {
    Finished({});
    LoadLJS();
    auto* task = Get<AT_IssueTask_MHY_LJS>("task_3");
    ASSERT_TRUE(task);
    TapAndWait("giver_3");
    TapAndWait("item_3_0", 2);
    EXPECT_FALSE(ShownAt("pair_3_0/main")) << "it rose and went with its find";
    EXPECT_TRUE(ShownAt("pair_3_1/main"));
    // Each find also lifts its pair, so counting the pairs would give 2 here and 4 at the end; the
    // task ends at 2.
    EXPECT_EQ(task->nowCount, 1);
    TapAndWait("item_3_1", 2);
    EXPECT_EQ(task->nowCount, 2);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(LJSSmallTasksTest, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    Finished({});
    LoadLJS();
    ExpectTapTargetsInReach(50);
}

}  // namespace
