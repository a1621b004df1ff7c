/*
 * Checks how a Sequence places tweens, intervals and callbacks on one timeline and plays them. The
 * tests build a sequence, step it with Tick or Run, and compare the order of notes in the trace
 * with the values the tweens wrote. Notes made by At also carry the manual clock, which Run moves
 * forward. Later tests cover loops, control from inside callbacks, destroyed targets and optional
 * parts that may be empty.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace engine;
using qvtest::Trace;

class SequenceTest : public qvtest::TweenTest {
protected:
    // A linear 0 -> 1 tween of `v` over `duration`.
    Tween Value(float& v, float duration) {
        return tween::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, duration)
            .SetEase(Ease::Linear);
    }
    // Notes "<time> <what>", the time being the manual clock's.
    std::function<void()> At(std::string what) {
        return [this, what] {
            std::ostringstream s;
            s << now << " " << what;
            trace.push_back(s.str());
        };
    }
    void Run(float step, int count) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the tick, so a note made during a step carries the time at
            // that step's end.
            now += step;
            Tick(step);
        }
    }
    float now = 0;
    float a = 0, b = 0, c = 0, d = 0;
};

TEST_F(SequenceTest, ItemsAndCallbacksRunAtTheirTimes) {
    // Before the prepend, a fills 0 to 1, cb1 sits at 1.5, b runs from 1.5 to 2.5 with c joined at
    // its start, d begins at 0.25 and c2 at 2. PrependInterval then shifts everything by 0.5,
    // inserted items included, so c2 runs at 2.5 and the whole lasts 3 s.
    Sequence s =
        tween::NewSequence()
            .Append(Value(a, 1).OnStart(At("a:start")).OnComplete(At("a:complete")))
            .AppendInterval(0.5f)
            .AppendCallback(At("cb1"))
            .Append(Value(b, 1).OnStart(At("b:start")).OnComplete(At("b:complete")))
            .Join(Value(c, 0.5f).OnStart(At("c:start")).OnComplete(At("c:complete")))
            .Insert(0.25f, Value(d, 0.5f).OnStart(At("d:start")).OnComplete(At("d:complete")))
            .InsertCallback(2.0f, At("c2"))
            .PrependInterval(0.5f)
            .OnStart(At("seq:start"))
            .OnComplete(At("seq:complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
    // Steps of 0.25 are exact in binary, so the noted times have no rounding. Fourteen of them
    // reach 3.5 s, half a second past the end.
    Run(0.25f, 14);
    EXPECT_EQ(trace, (Trace{"0.25 seq:start", "0.5 a:start", "0.75 d:start", "1.25 d:complete",
                            "1.5 a:complete", "2 cb1", "2 b:start", "2 c:start", "2.5 c:complete",
                            "2.5 c2", "3 b:complete", "3 seq:complete"}));
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LeftoverTimeGoesToWhatFollows) {
    tween::NewSequence().Append(Value(a, 0.3f)).Append(Value(b, 0.3f));
    // 0.4 s is 0.3 for the first tween and 0.1 for the second, which is then a third of its way.
    Tick(0.4f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 1.0f / 3.0f, 1e-5f);

    // The second move starts from where the first one left the node.
    Node* n = Node::Create("row");
    tween::NewSequence()
        .Append(tween::LocalMoveX(n, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tween::LocalMoveX(n, 3.0f, 0.5f).SetEase(Ease::Linear));
    // Half way from 1 to 3 is 2. Had the second move read its start when it was made, at x = 0,
    // this would be 1.5.
    Tick(0.75f);
    EXPECT_NEAR(n->LocalPosition().x, 2.0f, 1e-5f);

    // A nested sequence hands on its leftover too; the outer one completes
    // in the step that passes its end.
    Sequence inner = tween::NewSequence().Append(Value(c, 0.5f)).AppendCallback(Note("inner end"));
    tween::NewSequence()
        .AppendInterval(0.5f)
        .Append(inner)
        .AppendCallback(Note("outer end"))
        .OnComplete(Note("outer complete"));
    // 0.5 s go to the interval and 0.25 to the inner sequence, half of its only tween.
    Tick(0.75f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Tick(0.5f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(trace, (Trace{"inner end", "outer end", "outer complete"}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksAndYoyoPlaysBackwards) {
    Sequence r = tween::NewSequence()
                     .Append(Value(a, 1))
                     .InsertCallback(0, At("at0"))
                     .AppendCallback(At("end"))
                     .SetLoops(2);
    // Runs to 1.25 s. The step that reaches 1 s ends loop one and begins loop two, so it runs both
    // the end callback and the one at 0.
    Run(0.25f, 5);
    EXPECT_EQ(trace, (Trace{"0.25 at0", "1 end", "1 at0"}));  // loop two starts at 1
    EXPECT_FLOAT_EQ(a, 0.25f);
    Run(1.0f, 1);
    EXPECT_EQ(trace.back(), "2.25 end");
    EXPECT_FALSE(r.IsActive());

    trace.clear();
    now = 0;
    tween::NewSequence()
        .Append(Value(b, 1))
        .InsertCallback(0.5f, At("mid"))
        .SetLoops(2, LoopMode::Yoyo)
        .OnComplete(At("done"));
    // The sequence plays 0 to 1, then back. 0.75 s gives 0.75 on the way out, 1.25 s gives 0.75
    // again on the way back, and 1.75 s gives 0.25. The callback at 0.5 is passed once in each
    // direction, hence two notes.
    Run(0.75f, 1);
    EXPECT_FLOAT_EQ(b, 0.75f);
    Run(0.5f, 1);  // turns at the end
    EXPECT_FLOAT_EQ(b, 0.75f);
    Run(0.5f, 1);
    EXPECT_FLOAT_EQ(b, 0.25f);
    Run(0.5f, 1);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(trace, (Trace{"0.75 mid", "1.75 mid", "2.25 done"}));
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsTheRest) {
    // Declared before it is assigned, because the callback captures the variable by reference and
    // needs the handle when it runs, not when it is made.
    Sequence s;
    s = tween::NewSequence()
            .Append(Value(a, 1))
            .InsertCallback(0.5f, [&] { s.Kill(); })
            .InsertCallback(0.5f, Note("after kill"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    // The step would reach 0.75, but the kill at 0.5 ends it there. The second callback at the
    // same time comes later in order and no longer runs.
    Tick(0.75f);
    EXPECT_EQ(trace, (Trace{"kill"}));
    EXPECT_FLOAT_EQ(a, 0.5f);  // played up to the callback
    Tick(1.0f);
    EXPECT_EQ(trace, (Trace{"kill"}));
}

TEST_F(SequenceTest, PausedKeptAliveAndCompleted) {
    Sequence s = tween::NewSequence()
                     .Append(Value(a, 1).OnComplete(Note("a done")))
                     .InsertCallback(0.5f, Note("half"))
                     .AppendCallback(Note("end"))
                     .OnComplete(Note("complete"))
                     .SetAutoKill(false)
                     .Pause();
    Tick(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsPlaying());
    s.Play();
    Tick(0.25f);
    EXPECT_TRUE(s.IsPlaying());
    // Completing from 0.25 s still runs the callbacks in between in timeline order, before the
    // sequence's own. Auto-kill is off, so the handle stays active but no longer plays.
    s.Complete();
    EXPECT_EQ(trace, (Trace{"half", "a done", "end", "complete"}));
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(s.IsPlaying());

    trace.clear();
    // Restart puts the tween's value back at once, without waiting for a tick, and the second pass
    // runs the callbacks again.
    s.Restart();
    EXPECT_EQ(a, 0.0f);
    Tick(1.0f);
    EXPECT_EQ(trace, (Trace{"half", "a done", "end", "complete"}));
}

TEST_F(SequenceTest, ItsTweensAreDrivenOnlyThroughIt) {
    Tween inside = Value(a, 1);
    Sequence s = tween::NewSequence().Append(inside);
    // Both calls are turned away with a log line. The sequence alone decides when its items run or
    // end.
    inside.Kill();
    inside.Pause();
    EXPECT_TRUE(log_.Contains("inside a sequence"));
    EXPECT_TRUE(inside.IsActive());

    // A tween already running, or a started sequence, takes no part.
    Tween running = Value(b, 1);
    Tick(0.25f);
    // Refused because s has started, which the unchanged duration of 1 s confirms. The next
    // sequence is fresh, but the tween is not, so that one stays empty.
    s.Append(running);
    EXPECT_TRUE(log_.Contains("no items once started"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Sequence fresh = tween::NewSequence().Append(running);
    EXPECT_TRUE(log_.Contains("only a fresh tween"));
    EXPECT_EQ(fresh.Duration(), 0.0f);
    // Both values have had 0.25 + 0.25 s. b at 0.5 shows that the refused tween kept running on
    // its own, and was stepped once per tick.
    Tick(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);

    s.Kill();
    EXPECT_FALSE(inside.IsActive());
}

TEST_F(SequenceTest, DestroyedTargetOfAnItemEndsTheSequenceSilently) {
    Node* n = Node::Create("found");
    Sequence s =
        tween::NewSequence()
            .Append(tween::ScaleTo(n, Vec3{0.3f, 1.2f, 1}, 0.15f).OnComplete(Note("squash")))
            .Join(tween::LocalMoveY(n, 1.0f, 0.15f).SetDelay(0.05f))
            .AppendCallback(Note("callback"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    // 0.1 s lies inside the 0.15 s squash, so no callback is due before the node goes. Afterwards
    // not even the kill callback runs.
    Tick(0.1f);
    DestroyImmediate(n);
    Tick(0.1f);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OptionalStepsLeaveOutEmptyTweensAndAppendOrIntervalKeepsTiming) {
    Node* missing = nullptr;
    // The empty scale leaves a 0.5 s interval. The value tween after it is real, so its 0.3 s
    // fallback is not used and it runs from 0.5 to 1.5 s. b joins it there, and c starts at 0.
    Sequence s = tween::NewSequence()
                     .AppendOrInterval(tween::OptionalScaleTo(missing, 1, 0.5f), 0.5f)
                     .AppendOrInterval(Value(a, 1), 0.3f)
                     .JoinIfActive(Tween{})
                     .JoinIfActive(Value(b, 1))
                     .InsertIfActive(0, Tween{})
                     .InsertIfActive(0, Value(c, 0.5f))
                     .AppendCallback(At("end"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.25f, 4);
    EXPECT_FLOAT_EQ(c, 1) << "inserted at 0";
    EXPECT_FLOAT_EQ(a, 0.5f) << "after the interval that stands for the missing part";
    EXPECT_FLOAT_EQ(b, 0.5f) << "joined to a, not to the left-out tween";
    Run(0.25f, 2);
    EXPECT_EQ(trace, (Trace{"1.5 end"}));
    EXPECT_FALSE(log_.Contains("without a node")) << "a missing optional part is no fault";
}

}  // namespace
