/*
 * Times one engine frame over 10,000 nodes under a single root, each with a component that counts
 * its updates, while the first 5,000 are also moved by tweens that loop without end. Two untimed
 * frames run before the timed loop, and the tween and update counts are read after it, so the
 * report shows the load behind the time.
 */
#include <benchmark/benchmark.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

class Ticker final : public engine::Behaviour {
public:
    void OnUpdate() override { ++ticks_; }

private:
    int ticks_ = 0;
};

// One frame of a busy scene: 10,000 behaviours with a trivial update, half
// their nodes moved by endless yoyo tweens.
void BM_EngineFrame(benchmark::State& state) {
    constexpr int kComponents = 10000;
    constexpr int kTweens = 5000;
    engine::HeadlessDriver driver(1.0 / 60.0);
    engine::Node* root = engine::Node::Create("root");
    for (int i = 0; i < kComponents; ++i) {
        engine::Node* n = engine::Node::Create("n", root);
        n->AddComponent<Ticker>();
        // Target and duration vary with i: node 8 heads for x = 2 and takes 0.808 s.
        if (i < kTweens)
            engine::tween::LocalMoveTo(n, {1.0f + i % 7, 2.0f, 0}, 0.8f + 0.001f * (i % 100))
                .SetLoops(-1, engine::LoopMode::Yoyo);
    }
    driver.Frames(2);  // behaviours started, tweens running
    for (auto _ : state) driver.Frame(1.0 / 60.0);
    state.counters["tweens"] = static_cast<double>(engine::TweenManager::Existing()->ActiveCount());
    state.counters["updating"] = static_cast<double>(driver.GetEngine().UpdatingCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
