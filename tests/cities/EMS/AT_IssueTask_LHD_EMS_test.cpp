/*
 * Plays the four-lamp row of slot 3, where a tap toggles the lamps beside the tapped one but not
 * that lamp itself. A toggled lamp fades for about a second, and the riddle completes only when
 * all four are lit and their fades are over. The tests therefore compare two things at chosen
 * moments: which light nodes are active, and whether the task has ended.
 */
#include "cities/EMS/AT_IssueTask_LHD_EMS.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/cities/EMS/EMSRiddleFixture.h"

namespace {

using emsriddle::EMSRiddleTest;
using emsriddle::kLamps;

class LampsTest : public EMSRiddleTest {
protected:
    AT_IssueTask_LHD_EMS* Lamps() { return Get<AT_IssueTask_LHD_EMS>("task_3"); }
    void Start() {
        LoadRiddles();
        TapGiver(3);
        ASSERT_TRUE(Lamps()->isTaskTrigger);
    }
    // Reads which light nodes are active, so a lamp counts from the start of its fade in until the
    // end of its fade out.
    std::set<int> Lit() {
        std::set<int> lit;
        for (int i = 0; i < kLamps; ++i)
            if (Lamps()->LightAt(i)->ActiveSelf()) lit.insert(i);
        return lit;
    }
    // Taps lamp i and lets every fade end.
    void TapAndSettle(int i) {
        TapItem(3, i);
        StepSeconds(1.1);
    }
};

TEST_F(LampsTest, ATapSwitchesOnlyTheNeighbours) {
    struct Case {
        int lamp;
        std::set<int> lit;
    };
    // The row does not wrap round: an end lamp has a single neighbour, so tapping 0 leaves 3
    // alone.
    const std::vector<Case> cases = {{0, {1}}, {1, {0, 2}}, {2, {1, 3}}, {3, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lamp);
        Start();
        EXPECT_TRUE(Lit().empty()) << "the row starts dark";
        TapAndSettle(c.lamp);
        EXPECT_EQ(Lit(), c.lit);
        TapAndSettle(c.lamp);
        EXPECT_TRUE(Lit().empty()) << "a second tap switches them back";
        EXPECT_FALSE(Lamps()->isTaskEnd);
    }
}

TEST_F(LampsTest, LightingTheLastLampCompletesWhenItsFadeEnds) {
    Start();
    TapItem(3, 1);
    TapItem(3, 1);  // locked for 1 s: ignored
    TapItem(3, 2);  // another lamp is not locked
    EXPECT_EQ(Lit(), (std::set<int>{0, 1, 2, 3}));
    StepSeconds(0.9);
    EXPECT_FALSE(Lamps()->isTaskEnd) << "still fading in";
    StepSeconds(0.2);
    EXPECT_TRUE(Lamps()->isComplete);
    EXPECT_TRUE(Lamps()->isTaskEnd);
    EXPECT_TRUE(log_.Contains("成就完成")) << "the bar slot shows success";
    for (int i = 0; i < kLamps; ++i)
        EXPECT_FALSE(Lamps()->ItemAt(i)->ElementContent()->Box2D()->Enabled());
    StepSeconds(1);
    // The colliders are off by now, so the handler is called directly to show that it refuses the
    // tap as well.
    Lamps()->ClickAchieveItem(0);
    StepSeconds(1.1);
    EXPECT_EQ(Lit(), (std::set<int>{0, 1, 2, 3})) << "a solved row takes no taps";
}

TEST_F(LampsTest, AFadeEndingAfterATimeOutLeavesTheFailedTaskUnsolved) {
    Start();
    TapItem(3, 1);
    TapItem(3, 2);
    ASSERT_EQ(Lit(), (std::set<int>{0, 1, 2, 3}));
    StepSeconds(0.5);
    // The time-out falls halfway through the fades, so their end callbacks reach a task that has
    // already failed.
    Lamps()->TaskTimeOut();
    StepSeconds(1);
    EXPECT_FALSE(Lamps()->isComplete) << "the fades have ended on a failed task";
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
}

TEST_F(LampsTest, ALampOnItsWayOutDoesNotCountAsLit) {
    Start();
    // Step by step the lit set goes {1}, {0, 1, 2}, {0, 2, 3}, {0, 3}.
    for (int i : {0, 1, 2, 3}) TapAndSettle(i);
    ASSERT_EQ(Lit(), (std::set<int>{0, 3}));
    TapItem(3, 0);  // lamp 1 fades in
    StepSeconds(0.5);
    TapItem(3, 1);  // lamp 0 fades out, lamp 2 fades in
    // Lamp 1 is now 1.1 s into its fade and done, while lamp 0 is only 0.6 s into going out and
    // still active.
    StepSeconds(0.6);
    // Lamp 1's fade has ended with all four still showing, one going out.
    EXPECT_FALSE(Lamps()->isTaskEnd);
    StepSeconds(1);
    EXPECT_EQ(Lit(), (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(Lamps()->isTaskEnd);
}

TEST_F(LampsTest, AFinishedSlotKeepsItsLampsLitAndAnOpenOneStartsDark) {
    LoadRiddles({3});
    EXPECT_EQ(Lit(), (std::set<int>{0, 1, 2, 3}));
    EXPECT_TRUE(Lamps()->isComplete);
    LoadRiddles();
    EXPECT_TRUE(Lit().empty());
    EXPECT_FALSE(Lamps()->isComplete);
}

}  // namespace
