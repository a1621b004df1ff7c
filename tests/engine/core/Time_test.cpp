/*
 * Checks the clocks at time scales 1, 0 and 2, then how a Callback list copes with listeners that
 * change it or destroy its owner during an invoke.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class TimeTest : public qvtest::EngineTest {};

TEST_F(TimeTest, ScaledUnscaledAndFixedClocks) {
    struct Fixed : Behaviour {
        int steps = 0;
        void OnFixedUpdate() override { ++steps; }
    };
    Fixed* f = Node::Create("f")->AddComponent<Fixed>();
    StepFrames(60);
    EXPECT_EQ(Time::FrameCount(), 60);
    EXPECT_NEAR(Time::Now(), 1.0, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-9);
    // One second holds 50 fixed steps; the tolerance of 1 allows for rounding at the boundary.
    EXPECT_NEAR(f->steps, 50, 1);
    Time::SetTimeScale(0);
    StepFrames(60);
    EXPECT_NEAR(Time::Now(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-9);
    EXPECT_NEAR(f->steps, 50, 1) << "no fixed steps at time scale 0";
    EXPECT_NEAR(Time::FixedUnscaledTime(), 2.0, 0.021) << "the game clock's source runs on";
    Time::SetTimeScale(2);
    StepFrame(0.5);
    // Scaled time stood at 1.0 and gains 0.5 * 2 = 1.0.
    EXPECT_NEAR(Time::Now(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
}

TEST(CallbackTest, RemovalDuringInvokeIsSafe) {
    Callback<int> cb;
    std::vector<int> got;
    Callback<int>::Id second = 0;
    cb.Add([&](int v) {
        got.push_back(v);
        cb.Remove(second);  // removes a listener not yet called
    });
    second = cb.Add([&](int v) { got.push_back(v * 10); });
    Callback<int>::Id self = 0;
    self = cb.Add([&](int v) {
        got.push_back(v * 100);
        cb.Remove(self);
        cb.Add([&](int w) { got.push_back(-w); });  // runs from the next invoke
    });
    cb.Invoke(1);
    // The second listener was removed before its turn, so there is no 10, and the one added during
    // this invoke is not called yet.
    EXPECT_EQ(got, (std::vector<int>{1, 100}));
    got.clear();
    cb.Invoke(2);
    // The first listener gives 2 and the newly added one -2. The third removed itself after its
    // single call, so 200 is missing and two listeners remain.
    EXPECT_EQ(got, (std::vector<int>{2, -2}));
    EXPECT_EQ(cb.Count(), 2u);
}

TEST(CallbackTest, ListenerMayDestroyTheListsOwner) {
    struct Owner {
        Callback<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->changed.Add([&] { owner.reset(); });
    owner->changed.Add([&] { ++after; });  // still runs: the list outlives its owner
    owner->changed.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

}  // namespace
