/*
 * These tests run timers frame by frame through the updater component on the "PXTime" node. A new
 * timer first waits in pxTimeBuffer, moves to pxTimes at an update, and leaves once it is
 * completed or cancelled. That buffer explains several rules checked here, such as a timer added
 * in a callback starting one frame later and a buffered timer escaping the cancel mark. The
 * updater belongs to the scene, so a scene change drops its timers and the next AddTime creates a
 * new one.
 */
#include "foundation/PXTimes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Time;

class PXTimesTest : public qvtest::EngineTest {
protected:
    // Frames of exactly 0.25 s keep the arithmetic of the cases exact.
    void Step(int frames = 1) {
        // 0.25 has an exact binary form, so sums such as 4 × 0.25 equal 1.0 and a timer is due on
        // precisely the expected frame.
        for (int i = 0; i < frames; ++i) StepFrame(0.25);
    }
};

TEST_F(PXTimesTest, FiresOnceAfterItsDurationAndIsRemoved) {
    int fired = 0;
    std::vector<float> elapsed;
    // The update callback gets the elapsed time on each frame, including the one on which the
    // timer fires, so a 1 s timer reports four values.
    auto t = PXTimes::AddTime(
        1.0f, [&] { ++fired; }, [&](float e) { elapsed.push_back(e); });
    Step(3);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->isCompleted);
    EXPECT_TRUE(t->isDone());
    EXPECT_EQ(elapsed, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(PXTimes::timeMgr()->pxTimes.empty());
    Step(8);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(Find("PXTime")->GetComponent<PXTimes::PXTimeSpawn>(), PXTimes::timeMgr());
}

TEST_F(PXTimesTest, ZeroDurationFiresInTheFirstUpdate) {
    int fired = 0;
    PXTimes::AddTime(0, [&] { ++fired; });
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(PXTimesTest, TimeScaleZeroStopsGameTimeTimersOnly) {
    int game = 0, real = 0;
    PXTimes::AddTime(1.0f, [&] { ++game; });
    PXTimes::AddTime(
        1.0f, [&] { ++real; }, {}, /*useRealTime=*/true);
    // Scale 0 stops game time, while the 2 s of the next eight frames still pass in real time and
    // complete the second timer.
    Time::SetTimeScale(0);
    Step(8);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    Step(4);
    EXPECT_EQ(game, 1);
}

// The timer runs 0.5 s, rests 2 s and then needs the remaining 1.5 s, which is six frames: still
// silent after five, fired on the sixth.
TEST_F(PXTimesTest, PauseShiftsTheFireTimeAndFreezesTheRemainder) {
    int fired = 0;
    auto t = PXTimes::AddTime(2.0f, [&] { ++fired; });
    Step(2);  // 0.5 s in
    t->Pause();
    const float remaining = t->GetTimeRemaining();
    EXPECT_FLOAT_EQ(remaining, 1.5f);
    Step(8);  // paused for 2 s
    EXPECT_FLOAT_EQ(t->GetTimeRemaining(), remaining);
    t->Resume();
    Step(5);
    EXPECT_EQ(fired, 0);
    Step();
    EXPECT_EQ(fired, 1) << "fires 2 s later than it would have";
}

TEST_F(PXTimesTest, LoopAfterALongFrameFiresOnceAndRestartsThere) {
    int fired = 0;
    auto t = PXTimes::AddTime(
        1.0f, [&] { ++fired; }, {}, false, /*isLooped=*/true);
    // One 3 s frame covers three periods but fires once. The next period starts at the late frame,
    // so the fire time is 3 + 1 = 4 and not 2.
    StepFrame(3.0);
    EXPECT_EQ(fired, 1) << "lateness is not made up";
    EXPECT_FLOAT_EQ(static_cast<float>(t->GetFireTime()), 4.0f);
    Step(3);
    EXPECT_EQ(fired, 1);
    Step();
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(t->isDone());
}

// The timer is still in the buffer when it is cancelled. The next update must clear it from there
// without running either callback.
TEST_F(PXTimesTest, CancelBeforeTheFirstUpdateNeverRuns) {
    int calls = 0;
    auto t = PXTimes::AddTime(
        0.1f, [&] { ++calls; }, [&](float) { ++calls; });
    t->Cancel();
    EXPECT_TRUE(t->isCancelled());
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(PXTimes::timeMgr()->pxTimes.empty());
    EXPECT_TRUE(PXTimes::timeMgr()->pxTimeBuffer.empty());
}

TEST_F(PXTimesTest, CancelAllMarksEveryRunningTimerAndSilencesThem) {
    int calls = 0;
    std::vector<std::shared_ptr<PXTimes>> timers;
    for (int i = 0; i < 3; ++i) timers.push_back(PXTimes::AddTime(1.0f, [&] { ++calls; }));
    // This update moves the three timers into the running list; the one added afterwards stays in
    // the buffer, so the two groups are told apart below.
    Step();
    auto buffered = PXTimes::AddTime(0.1f, [&] { ++calls; });
    PXTimes::CancelAllRegisteredTimers();
    Step(8);
    EXPECT_EQ(calls, 0);
    for (auto& t : timers) {
        EXPECT_TRUE(t->isCancelled());
        EXPECT_TRUE(t->isDone());
    }
    // Dropped timers never fire, but code holding such a handle cannot learn from isDone that the
    // timer is gone.
    EXPECT_FALSE(buffered->isDone()) << "a buffered timer is dropped unmarked";
}

TEST_F(PXTimesTest, CancelAllFromACallbackEndsThePass) {
    int second = 0;
    // Both timers are due in the same frame. The first one empties the list while the updater is
    // walking it, so the pass has to end there without touching the second.
    PXTimes::AddTime(0.1f, [] { PXTimes::CancelAllRegisteredTimers(); });
    auto t = PXTimes::AddTime(0.1f, [&] { ++second; });
    Step(4);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(t->isCancelled());
}

TEST_F(PXTimesTest, ATimerAddedInACallbackStartsNextFrame) {
    std::vector<int64_t> frames;
    PXTimes::AddTime(0.25f, [&] {
        frames.push_back(Time::FrameCount());
        // Even a zero duration does not fire in the same pass, because the new timer goes to the
        // buffer and is picked up by the following update. This also keeps a callback that adds
        // timers from extending the pass without end.
        PXTimes::AddTime(0, [&] { frames.push_back(Time::FrameCount()); });
    });
    Step(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(PXTimesTest, SceneUnloadDropsItsTimersAndTheNextSceneGetsANewUpdater) {
    E().Scenes().Register("A", [](engine::Scene&) { return true; });
    E().Scenes().Register("B", [](engine::Scene&) { return true; });
    E().Scenes().LoadScene("A");
    Step();
    int fired = 0;
    auto t = PXTimes::AddTime(0.5f, [&] { ++fired; });
    PXTimes::PXTimeSpawn* first = PXTimes::timeMgr();
    E().Scenes().LoadScene("B");
    Step(8);
    EXPECT_EQ(fired, 0);
    // Loading a scene does not create an updater. The accessor stays null until a timer is added,
    // so callers must check it.
    EXPECT_EQ(PXTimes::timeMgr(), nullptr);

    PXTimes::AddTime(0.25f, [&] { ++fired; });
    ASSERT_NE(PXTimes::timeMgr(), nullptr);
    EXPECT_EQ(PXTimes::timeMgr()->GetNode()->GetScene()->Name(), "B");
    (void)first;
    Step(2);
    EXPECT_EQ(fired, 1);
}

// An exception must not leave the updater's pass, or the second timer due in that frame would be
// lost. The failing timer counts as completed, and four frames give one log entry, so it is not
// tried again.
TEST_F(PXTimesTest, AFailingCallbackIsLoggedAndCountsAsRun) {
    int other = 0;
    auto bad = PXTimes::AddTime(0.25f, [] { throw std::runtime_error("broken"); });
    PXTimes::AddTime(0.25f, [&] { ++other; });
    Step(4);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(bad->isCompleted);
    EXPECT_EQ(log_.Count("broken"), 1u);
}

TEST_F(PXTimesTest, MisuseIsLoggedOnlyWhenAsked) {
    auto quiet = PXTimes::AddTime(1.0f, {});
    quiet->Cancel();
    quiet->Cancel();
    EXPECT_TRUE(log_.Lines().empty());

    // Only a timer created with errorDLog set reports misuse. The three messages come, in this
    // order, from Resume on a running timer, the second Pause and the second Cancel. The first
    // Pause and the first Cancel are valid, the latter even while paused, and log nothing.
    auto t = PXTimes::AddTime(1.0f, {}, {}, false, false, /*errorDLog=*/true);
    t->Resume();
    t->Pause();
    t->Pause();
    t->Cancel();
    t->Cancel();
    ASSERT_EQ(log_.Lines().size(), 3u);
    EXPECT_EQ(log_.Lines()[0].text, "计时器已经被完成请检查！");
    EXPECT_EQ(log_.Lines()[1].text, "计时器已经被暂停请检查！");
    EXPECT_EQ(log_.Lines()[2].text, "计时器已经完成不需要被取消！");
}

}  // namespace
