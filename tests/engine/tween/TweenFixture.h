#pragma once

#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/support/TestEngine.h"

namespace qvtest {

// A fresh engine whose tweens are stepped by hand with exact deltas.
class TweenTest : public EngineTest {
protected:
    engine::TweenManager& M() { return *engine::TweenManager::Get(); }
    void Tick(float dt) { M().Update(dt, dt); }
    // Callback that appends `what` to the trace.
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace qvtest
