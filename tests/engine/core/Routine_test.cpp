/*
 * Checks when routines started on a behaviour are resumed as a test steps frames or seconds. SetUp
 * steps one frame first, so the host has been created, enabled and started before a routine
 * begins. The routines log words or count ticks as they pass their waits, which shows the frame
 * that resumed them. Other tests cover how a routine ends: by finishing, by being stopped, by
 * losing its owner or by throwing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class Host : public Behaviour {};

class RoutineTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        node = Node::Create("host");
        host = node->AddComponent<Host>();
        StepFrames(1);
    }
    Node* node = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& out) {
    out.push_back("begin");
    co_await WaitFrame{};
    out.push_back("frame");
    co_await WaitSeconds{0.5f};
    out.push_back("half");
    co_await WaitRealSeconds{0.25f};
    out.push_back("real");
}

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOnePerWait) {
    auto h = host->StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    StepFrames(1);
    EXPECT_EQ(log.back(), "frame");
    // The steps are 1/60 s, so 0.5 s takes 30 frames, counted from the frame that logged "frame".
    // After 29 the routine must still be waiting.
    StepFrames(29);
    EXPECT_EQ(log.back(), "frame");
    StepFrames(1);  // 0.5 s after the wait began
    EXPECT_EQ(log.back(), "half");
    EXPECT_TRUE(h.IsRunning());
    StepSeconds(0.25);
    EXPECT_EQ(log.back(), "real");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroRealWaitsRunOn) {
    // Everything comes in as a parameter: a coroutine keeps its parameters in its own frame, while
    // captures would stay in the lambda object and be lost with it.
    auto wait = [](std::vector<std::string>& out, bool real) -> Routine {
        if (real)
            co_await WaitRealSeconds{0.1f};
        else
            co_await WaitSeconds{0.1f};
        out.push_back(real ? "real" : "scaled");
    };
    host->StartRoutine(wait(log, false));
    host->StartRoutine(wait(log, true));
    // Both waits are pending when scaled time stops, so a whole second ends just the real one. The
    // scaled one ends after the scale is back at 1.
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    StepSeconds(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

// Both parameters are references, so the caller's variables have to outlive the routine.
Routine UntilFlag(bool& flag, std::vector<std::string>& out) {
    co_await WaitUntil{[&] { return flag; }};
    out.push_back("until");
    co_await WaitEndOfFrame{};
    out.push_back("eof");
}

TEST_F(RoutineTest, ConditionAndEndOfFrame) {
    bool flag = false;
    struct Late : Behaviour {
        std::vector<std::string>* out;
        void OnLateUpdate() override { out->push_back("late"); }
    };
    host->StartRoutine(UntilFlag(flag, log));
    StepFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Late* late = Node::Create("late")->AddComponent<Late>();
    late->out = &log;
    StepFrames(1);  // late's first frame: start, update, late update
    // The condition is tested before late update and the end of the frame comes after it, so one
    // frame yields all three words in this order.
    EXPECT_EQ(log, (std::vector<std::string>{"until", "late", "eof"}));
}

TEST_F(RoutineTest, AwaitsAsyncOperationsAndChildRoutines) {
    auto op = std::make_shared<AsyncOperation>();
    auto child = [](std::vector<std::string>& out) -> Routine {
        out.push_back("child");
        co_await WaitFrame{};
        out.push_back("child done");
    };
    // The captures are reached through this lambda object on each resume, so it has to stay in
    // scope until the routine has finished.
    auto parent = [&](std::shared_ptr<AsyncOperation> o) -> Routine {
        co_await o;
        log.push_back("op");
        co_await child(log);
        log.push_back("parent done");
    };
    auto h = host->StartRoutine(parent(op));
    StepFrames(2);
    EXPECT_TRUE(log.empty());
    op->Finish(true);
    StepFrames(1);
    // One frame resumes the parent and runs the child up to its first wait. The next one ends the
    // child and carries on with the parent in that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"op", "child"}));
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"op", "child", "child done", "parent done"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheOwnerWhileAParentAwaitsAChildStopsBoth) {
    int parentTicks = 0, childTicks = 0;
    auto child = [](int& ticks) -> Routine {
        while (true) {
            ++ticks;
            co_await WaitFrame{};
        }
    };
    auto parent = [&]() -> Routine {
        ++parentTicks;
        co_await child(childTicks);
        ++parentTicks;
    };
    Host* h = Node::Create("nested")->AddComponent<Host>();
    auto r = h->StartRoutine(parent());
    StepFrames(2);
    E().DestroyImmediate(h->GetNode());
    StepFrames(2);
    EXPECT_FALSE(r.IsRunning());
    // The child loops forever, so the parent's second increment could run only if the await were
    // wrongly taken as finished.
    EXPECT_EQ(parentTicks, 1);
    // One tick at the start and one for each of the two frames make 3; the frames after the
    // destroy add none.
    EXPECT_EQ(childTicks, 3);
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await WaitFrame{};
    }
}

TEST_F(RoutineTest, StoppedByDeactivationDestroyHandleAndName) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest&, Host*, RoutineHandle)> stop;
    };
    std::vector<Case> cases = {
        {"deactivate",
         [](RoutineTest&, Host* h, RoutineHandle) { h->GetNode()->SetActive(false); }},
        {"destroy",
         [](RoutineTest& t, Host* h, RoutineHandle) { t.E().DestroyImmediate(h->GetNode()); }},
        {"handle", [](RoutineTest&, Host* h, RoutineHandle r) { h->StopRoutine(r); }},
        {"name", [](RoutineTest&, Host* h, RoutineHandle) { h->StopRoutine("DeleyTime"); }},
        {"all", [](RoutineTest&, Host* h, RoutineHandle) { h->StopAllRoutines(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host* h = Node::Create(c.name)->AddComponent<Host>();
        // The routine holds a reference to this local, so the stop has to take effect before the
        // loop body ends.
        int ticks = 0;
        // This name must equal the one passed to StopRoutine in the "name" case, which finds the
        // routine by it.
        auto r = h->StartRoutine(Forever(ticks), "DeleyTime");
        StepFrames(2);
        EXPECT_EQ(ticks, 3);
        c.stop(*this, h, r);
        StepFrames(3);
        EXPECT_EQ(ticks, 3);
        EXPECT_FALSE(r.IsRunning());
    }
    // Disabling the component alone does not stop its routines.
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    host->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndExceptionsAreContained) {
    auto selfStop = [](Host* h, std::vector<std::string>& out) -> Routine {
        out.push_back("a");
        co_await WaitFrame{};
        h->StopRoutine("me");
        out.push_back("after stop");  // runs to the next suspension, then ends
        co_await WaitFrame{};
        out.push_back("never");
    };
    auto thrower = []() -> Routine {
        co_await WaitFrame{};
        throw std::runtime_error("routine boom");
    };
    host->StartRoutine(selfStop(host, log), "me");
    host->StartRoutine(thrower());
    // The first frame resumes both routines; the other two would bring out "never" if the stopped
    // one were still scheduled.
    StepFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "after stop"}));
    EXPECT_TRUE(log_.Contains("routine boom"));
    // Neither the stopped routine nor the one that threw may stay in the scheduler.
    EXPECT_EQ(E().Routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    node->SetActive(false);
    int ticks = 0;
    auto r = host->StartRoutine(Forever(ticks));
    // The handle is empty and the body has not run even as far as its first wait.
    EXPECT_FALSE(r);
    EXPECT_EQ(ticks, 0);
}

TEST_F(RoutineTest, InvokeRepeatingAtZeroThenEveryRateUntilCancelled) {
    int calls = 0;
    host->InvokeRepeating(
        "Tick", [&] { ++calls; }, 0, 5);
    // With a delay of 0 the first call comes inside InvokeRepeating, before a frame is stepped;
    // the second follows after the rate of 5 s.
    EXPECT_EQ(calls, 1);
    StepSeconds(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    host->CancelInvoke("Tick");
    StepSeconds(10);
    EXPECT_EQ(calls, 2);
}

}  // namespace
