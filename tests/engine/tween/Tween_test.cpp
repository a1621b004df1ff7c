/*
 * Checks what holds for a single tween: its life from start to kill, delays, loops, handles,
 * pausing, playing backwards and changes made from inside callbacks. Most tests use Traced, which
 * animates the fixture's value and notes its callbacks, so both number and callback order can be
 * compared after each Tick. Handles are small values that may outlive their tween, and calls on
 * such a handle must have no effect. Tests that depend on game time step whole engine frames
 * instead, because Tick passes the same delta as scaled and unscaled time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace engine;
using qvtest::Trace;

class TweenControlTest : public qvtest::TweenTest {
protected:
    // A linear 0 -> 1 tween of `value` with every callback noted in the trace.
    Tween Traced(float duration = 1.0f) {
        return tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note("start"))
            .OnLoop(Note("loop"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"))
            .OnRewind(Note("rewind"));
    }
    float value = 0;
};

TEST_F(TweenControlTest, RunsOnceWithTheDefaultsAndIsKilledAtTheEnd) {
    // Traced sets Linear, so the default ease is put back here. At half time it gives 0.75, where
    // Linear would give 0.5.
    Tween t = Traced().SetEase(kDefaultEase);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(t.IsPlaying());
    Tick(0.75f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The last loop also counts as a loop, so its callback comes before complete, and the
    // automatic kill comes last.
    EXPECT_EQ(trace, (Trace{"start", "loop", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(M().ActiveCount(), 0);
}

TEST_F(TweenControlTest, ZeroDurationCompletesOnItsFirstUpdate) {
    Traced(0.0f);
    // Creating a tween runs nothing, not even one without length. The first tick does it all.
    EXPECT_TRUE(trace.empty());
    Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(trace, (Trace{"start", "loop", "complete", "kill"}));
}

TEST_F(TweenControlTest, DelayIsWaitedBeforeStartAndItsLeftoverPlays) {
    Traced().SetDelay(0.5f);
    Tick(0.25f);
    EXPECT_TRUE(trace.empty());
    Tick(0.5f);  // 0.25 of delay left, 0.25 into the tween
    EXPECT_EQ(trace, (Trace{"start"}));
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// One row of the loop table: steps are ticked in order, loopCalls counts finished loops, and
// complete tells whether the tween is over by then.
struct LoopCase {
    const char* name;
    LoopMode mode;
    int loops;
    std::vector<float> steps;
    float value;
    int loopCalls;
    bool complete;
};

TEST_F(TweenControlTest, LoopsRestartYoyoAndIncrementCarryingLeftoverTime) {
    // Each loop lasts 1 s. Steps of 0.5 and 2.25 make 2.75: two loops finished and 0.75 into the
    // third. Yoyo at 1.25 is 0.25 into the way back, so 0.75. Incremental at 2.5 is two full
    // changes plus a half. Time beyond the last loop is dropped, so 5 s over three loops end at 3.
    const LoopCase cases[] = {
        {"restart mid second loop", LoopMode::Restart, 3, {1.25f}, 0.25f, 1, false},
        {"restart across two loops in one step",
         LoopMode::Restart,
         3,
         {0.5f, 2.25f},
         0.75f,
         2,
         false},
        {"restart ends at the end", LoopMode::Restart, 3, {3.5f}, 1.0f, 3, true},
        {"yoyo comes back", LoopMode::Yoyo, 3, {1.25f}, 0.75f, 1, false},
        {"yoyo third loop goes out again", LoopMode::Yoyo, 3, {2.5f}, 0.5f, 2, false},
        {"yoyo even loops end at the start", LoopMode::Yoyo, 2, {2.0f}, 0.0f, 2, true},
        {"incremental adds up", LoopMode::Incremental, 3, {2.5f}, 2.5f, 2, false},
        {"incremental ends at three changes", LoopMode::Incremental, 3, {5.0f}, 3.0f, 3, true},
        {"endless yoyo runs on", LoopMode::Yoyo, -1, {10.25f}, 0.25f, 10, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tween starts from whatever the getter returns, so the value left by the previous
        // case must go.
        value = 0;
        trace.clear();
        Tween t = Traced().SetLoops(c.loops, c.mode);
        for (float s : c.steps) Tick(s);
        EXPECT_NEAR(value, c.value, 1e-5f);
        // One step that crosses two loops still makes two calls, not one.
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "loop"), c.loopCalls);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "complete"), c.complete ? 1 : 0);
        EXPECT_EQ(t.IsActive(), !c.complete);
        // Unfinished tweens would go on writing to value in the next case. On a finished one this
        // does nothing.
        t.Kill();
    }
}

TEST_F(TweenControlTest, KillAndCompleteRunDifferentCallbacks) {
    struct Case {
        const char* name;
        bool autoKill;
        std::function<void(Tween)> act;
        Trace after;  // callbacks after the start
        float value;
        bool active;
    };
    // With auto-kill on, Kill(true) and Complete run the same callbacks. A plain kill leaves the
    // value at 0.25 and skips loop and complete.
    const Case cases[] = {
        {"kill", true, [](Tween t) { t.Kill(); }, {"kill"}, 0.25f, false},
        {"kill completing",
         true,
         [](Tween t) { t.Kill(true); },
         {"loop", "complete", "kill"},
         1.0f,
         false},
        {"complete",
         true,
         [](Tween t) { t.Complete(); },
         {"loop", "complete", "kill"},
         1.0f,
         false},
        {"complete kept alive",
         false,
         [](Tween t) { t.Complete(); },
         {"loop", "complete"},
         1.0f,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        trace.clear();
        Tween t = Traced().SetAutoKill(c.autoKill);
        Tick(0.25f);
        c.act(t);
        Trace expected{"start"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(trace, expected);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(t.IsActive(), c.active);
        Tick(1.0f);  // nothing more happens
        EXPECT_EQ(trace, expected);
        // Ends the tween of the kept-alive case. In the other cases the handle is stale by now.
        t.Kill();
    }
}

TEST_F(TweenControlTest, CompleteBeforeStartRunsStartAndEndlessTweensCannotComplete) {
    Tween t = Traced().SetDelay(5.0f);
    // Called while the tween still waits out its 5 s delay. The wait is skipped, but start is
    // still called first, so code that pairs start with complete sees both.
    t.Complete();
    EXPECT_EQ(trace, (Trace{"start", "loop", "complete", "kill"}));
    trace.clear();
    Tween endless = Traced().SetLoops(-1);
    Tick(0.5f);
    // An endless tween has no last value to jump to, so the call changes nothing and it plays on.
    endless.Complete();
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_EQ(trace, (Trace{"start"}));
}

TEST_F(TweenControlTest, DestroyedTargetEndsTheTweenWithoutAnyCallback) {
    Node* n = Node::Create("card");
    Tween t = tween::LocalMoveX(n, 5.0f, 1.0f)
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Tick(0.25f);
    EXPECT_EQ(trace, (Trace{"update"}));
    DestroyImmediate(n);
    Tick(0.25f);
    // Asking for completion after the target is gone must not call back either, as the callback
    // might use the destroyed node.
    t.Complete();
    EXPECT_EQ(trace, (Trace{"update"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, TargetDestroyedByACallbackSilencesTheRest) {
    Node* n = Node::Create("pop");
    Node* other = Node::Create("holder");
    // The component belongs to the second node and goes with it, which is how the other tween
    // below loses its target.
    Component* held = other->AddComponent<Behaviour>();
    // The loop callback of the last loop comes just before the complete one.
    tween::ScaleTo(n, 2.0f, 1.0f)
        .OnLoop([&] {
            trace.push_back("loop");
            DestroyImmediate(n);
            DestroyImmediate(other);
        })
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Bound to a component, and stepped after the loop callback above.
    tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
        .SetTarget(Handle<Component>(held))
        .OnComplete(Note("component tween complete"));
    // Both tweens are due to finish in this step, but the first one's loop callback destroys both
    // targets. Its own complete and kill stay silent, and so does the second tween, whose turn
    // comes later. The next tick shows that nothing arrives late.
    Tick(1.0f);
    Tick(1.0f);
    EXPECT_EQ(trace, (Trace{"loop"}));
    EXPECT_EQ(M().ActiveCount(), 0);
}

TEST_F(TweenControlTest, TimeScaleZeroFreezesScaledTweensOnly) {
    float scaled = 0, unscaled = 0;
    // A delayed call on game time, as game code makes them (0.01 s at least).
    tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.01f)
        .OnStart(Note("delay start"))
        .OnComplete(Note("delay done"));
    tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    // Thirty frames of 1/60 s are 0.5 s of real time but no game time, so neither the scaled tween
    // nor the delayed call starts.
    StepFrames(30);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    EXPECT_TRUE(trace.empty());
    Time::SetTimeScale(1);
    StepFrames(15);
    // Game time resumed for 15 frames, 0.25 s, while the unscaled tween has now had 0.75 s.
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
    EXPECT_EQ(trace, (Trace{"delay start", "delay done"}));
}

TEST_F(TweenControlTest, StaleHandlesDoNothing) {
    Tween empty;
    empty.Kill();
    empty.Complete();
    // On an empty handle the chainable calls still return a handle, so whole chains can be written
    // without a check first.
    empty.Restart().Pause().Play().PlayBackwards().SetEase(Ease::InBack).OnComplete([] {});
    EXPECT_FALSE(empty.IsActive());

    Tween old = Traced();
    old.Kill();
    trace.clear();
    // The freed record is reused; the old handle must not reach the new tween.
    Tween fresh = Traced();
    // Had this reached the new tween, it would have completed it at once. The delay of 3 and the 4
    // loops set next would likewise show up in the trace below.
    old.Kill(true);
    old.Pause().SetDelay(3).SetLoops(4).OnComplete(Note("wrong")).Complete();
    old.Step(0.5f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    // Zero is what a stale handle reports, although the tween it once named lasted 1 s.
    EXPECT_EQ(old.Duration(), 0.0f);
    EXPECT_TRUE(fresh.IsPlaying());
    Tick(1.0f);
    EXPECT_EQ(trace, (Trace{"start", "loop", "complete", "kill"}));
    fresh.Kill();  // stale by now
}

TEST_F(TweenControlTest, PausedCreationPlayAndManualStep) {
    Tween t = Traced().Pause();
    Tick(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Step(0.25f);  // by hand, paused or not
    EXPECT_FLOAT_EQ(value, 0.25f);
    // A manual step does not end the pause. Play goes on from 0.25, so half a second later the
    // value is 0.75.
    t.Play();
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 0.75f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenControlTest, PlayBackwardsRewindsAndRestartPlaysAgain) {
    int frame = -1;
    Tween t = tween::To([&] { return frame; }, [&](int v) { frame = v; }, 10, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnRewind(Note("rewind"))
                  .OnComplete(Note("complete"));
    // Set after the tween was made but before its first tick. The start is read when the tween
    // starts, so it runs from 0, not from -1.
    frame = 0;
    Tick(1.0f);
    EXPECT_EQ(frame, 10);
    EXPECT_TRUE(t.IsComplete());
    t.PlayBackwards();
    // From the end, 0.42 s back leaves 0.58, which is 5.8 and rounds to 6. The next 0.7 s pass the
    // start, where the tween stops and calls rewind once.
    Tick(0.42f);
    EXPECT_EQ(frame, 6);
    Tick(0.7f);
    EXPECT_EQ(frame, 0);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(trace, (Trace{"complete", "rewind"}));
    Tick(1.0f);  // stays at the start
    EXPECT_EQ(trace, (Trace{"complete", "rewind"}));

    Tick(0.0f);
    // Restart calls rewind even though the tween is already at its start. It can play again only
    // because auto-kill is off.
    t.Restart();
    EXPECT_EQ(trace, (Trace{"complete", "rewind", "rewind"}));
    Tick(0.5f);
    EXPECT_EQ(frame, 5);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenControlTest, IntTweensRoundToTheNearestValue) {
    int seconds = 0;
    tween::To([&] { return seconds; }, [&](int v) { seconds = v; }, 0, 10.0f).SetEase(Ease::Linear);
    seconds = 10;
    // 10 minus 2.4 is 7.6, shown as 8, where cutting off the fraction would give 7. After 0.2 s
    // more it is 7.4, shown as 7.
    Tick(2.4f);
    EXPECT_EQ(seconds, 8);
    Tick(0.2f);
    EXPECT_EQ(seconds, 7);
}

TEST_F(TweenControlTest, CallbacksMayKillAndCreateTweensIncludingThemselves) {
    // Kills itself in its first update, and a tween that would run after it.
    float a = 0, b = 0, c = 0;
    Tween victim;
    // Both handles are declared first so the callback can capture them by reference. They are
    // filled in by the time it runs, since callbacks wait for a tick.
    Tween self;
    self = tween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
               .OnUpdate([&] {
                   self.Kill();
                   victim.Kill();
                   // Created inside an update: first runs in the next one.
                   tween::To([&] { return c; }, [&](float v) { c = v; }, 1.0f, 1.0f)
                       .SetEase(Ease::Linear)
                       .OnComplete(Note("new done"));
               })
               .OnKill(Note("self killed"));
    victim = tween::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f)
                 .OnKill(Note("victim killed"));
    // Tweens are stepped in the order they were made, so self runs first and ends victim before
    // its turn, which leaves b at 0.
    Tick(0.5f);
    EXPECT_EQ(trace, (Trace{"self killed", "victim killed"}));
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(c, 0.0f);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);

    // Complete callbacks that chain a new tween and kill everything on a target.
    Node* n = Node::Create("n");
    tween::LocalMoveX(n, 1.0f, 0.5f).OnComplete([&] {
        // Called from inside the complete callback of a tween on the same node. The kill comes
        // first, so the new tween made after it is spared.
        tween::KillTweens(n);
        tween::LocalMoveY(n, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete(Note("chained"));
    });
    // Finishes the move and creates the chained tween, which gets none of this step's time. The
    // following 0.25 s bring it half way, to y = 1.
    Tick(0.5f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 1.0f);
    Tick(0.25f);
    EXPECT_EQ(trace.back(), "chained");
    EXPECT_EQ(M().ActiveCount(), 0);
}

TEST_F(TweenControlTest, KillTweensOfATargetLeavesOthersRunning) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    tween::LocalMoveX(a, 1.0f, 1.0f).OnKill(Note("move a"));
    tween::ScaleTo(a, 2.0f, 1.0f).OnKill(Note("scale a"));
    // One item scales b and the other moves a. A sequence counts as a whole, so touching a in one
    // item is enough for it to be killed.
    tween::NewSequence().Append(tween::ScaleTo(b, 2.0f, 1.0f)).Append(tween::LocalMoveY(a, 1, 1));
    Tween onB = tween::LocalMoveX(b, 1.0f, 1.0f);
    Tick(0.1f);
    // The move, the scale and the sequence make three. The sequence has no kill callback, so only
    // two notes appear.
    EXPECT_EQ(tween::KillTweens(a), 3);
    EXPECT_EQ(trace, (Trace{"move a", "scale a"}));
    EXPECT_TRUE(onB.IsPlaying());
    // The killed sequence took its item on b along, so just the separate move of b remains.
    EXPECT_EQ(M().ActiveCount(), 1);
}

TEST_F(TweenControlTest, TheEngineDrivesTweensAfterTheFrameUpdates) {
    Node* n = Node::Create("walker");
    Tween t = tween::LocalMoveX(n, 1.0f, 1.0f).SetEase(Ease::Linear);
    // No Tick here: whole engine frames have to step the tween by themselves.
    StepFrames(30);
    EXPECT_NEAR(n->LocalPosition().x, 0.5f, 1e-4f);
    StepFrames(29);
    EXPECT_TRUE(t.IsActive());
    StepFrames(1);  // 60 float deltas of 1/60 s fall short of 1 s by rounding only
    EXPECT_FALSE(t.IsActive());
    // The end value is the target itself, so the rounding in the summed frame times does not show
    // in it.
    EXPECT_FLOAT_EQ(n->LocalPosition().x, 1.0f);
    // The manager the fixture steps by hand is the same object the engine runs.
    EXPECT_EQ(&M(), &E().Service<TweenManager>());
}

}  // namespace
