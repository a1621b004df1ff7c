// Yunnan's sliders (slot 6) on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_LHHLS_YN.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

// Moves the four sliders by taps and checks the stop each one reaches. A tap moves a slider one
// stop on, and it turns back at stops 0 and 7. The sliders move before, during and after the task,
// but their places count only while it runs or at the moment it is given.
constexpr int kSlot = 6;
// Taps from each slider's first stop to its target. Slider 0 goes from stop 2 up to 7 in five taps
// and down to 0 in seven more: 12.
constexpr int kToTargets[4] = {12, 1, 2, 3};

class YNSliders : public ynscene::YNSceneTest {
protected:
    AT_IssueTask_LHHLS_YN* Sliders() { return Get<AT_IssueTask_LHHLS_YN>(TaskPath(kSlot)); }
    // `times` taps on slider i, each waiting for its move.
    void Move(int i, int times) {
        for (int n = 0; n < times; ++n) {
            ASSERT_TRUE(TapOn(Item(kSlot, i))) << i << " tap " << n;
            // A slider refuses taps while it moves, so without this wait the next tap would fail.
            StepSeconds(0.35);
        }
    }
    void MoveToTargets() {
        for (int i = 0; i < 4; ++i) Move(i, kToTargets[i]);
    }
    // Both the stored stop and the place on screen must agree.
    bool StandsOn(int i, int stop) {
        AT_IssueTask_LHHLS_YN* t = Sliders();
        const engine::Vec3 a = At(Item(kSlot, i))->Position();
        const engine::Vec3 b = t->posList[i][stop]->Position();
        return t->nowPos[i] == stop && std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
    }
};

TEST_F(YNSliders, ASliderTurnsBackAtEitherEndAndItsStopsRepeatEveryFourteenTaps) {
    Visit();
    // Slider 0 from stop 2, going up, before the task is given.
    const std::vector<int> stops = {3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
    for (size_t n = 0; n < stops.size(); ++n) {
        // Eight stops have seven gaps, walked up and down in 14 taps. The slider is then on stop 2
        // again and going up, so the round repeats.
        Move(0, 1);
        EXPECT_TRUE(StandsOn(0, stops[n])) << "tap " << n + 1;
    }
    EXPECT_EQ(Sliders()->plusNum[0], 1) << "going up again";
    ASSERT_TRUE(TapOn(Item(kSlot, 1)));
    EXPECT_FALSE(TapOn(Item(kSlot, 1))) << "a moving slider takes no tap";
    EXPECT_TRUE(TapOn(Item(kSlot, 2))) << "the others do";
    StepSeconds(0.35);
    // One stop on from stop 1: the refused second tap was not kept for later.
    EXPECT_TRUE(StandsOn(1, 2));
    EXPECT_TRUE(StandsOn(2, 4));
}

TEST_F(YNSliders, OnTheTargetsWhileTheTaskRunsOrBeforeItIsGivenTheTaskIsWon) {
    for (bool before : {false, true}) {
        SCOPED_TRACE(before ? "before" : "while");
        Visit();
        if (before) MoveToTargets();
        Ask(kSlot, 0.2);
        AT_IssueTask_LHHLS_YN* task = Sliders();
        ASSERT_TRUE(task->isTaskTrigger);
        // With the sliders already on their targets, giving the task wins at once.
        EXPECT_EQ(Success()->IsOpen(), before);
        if (!before) MoveToTargets();
        EXPECT_TRUE(Success()->IsOpen());
        ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 4));
        // Moves slider 0 off its target, stop 0, which must not disturb a task already won.
        Move(0, 1);
        EXPECT_TRUE(StandsOn(0, 1)) << "moved freely after the task";
        Move(0, 1);
        StepSeconds(3.5);
        EXPECT_FALSE(Success()->IsOpen()) << "judged no more";
    }
}

TEST_F(YNSliders, AFinishedSlotsSlidersStillMoveUnjudged) {
    Visit({kSlot});
    MoveToTargets();
    // finalPos holds the target stops, so this also checks kToTargets.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(StandsOn(i, Sliders()->finalPos[i])) << i;
    EXPECT_FALSE(Success()->IsOpen());
}

}  // namespace
