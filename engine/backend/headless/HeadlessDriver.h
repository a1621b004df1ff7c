#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

// Runs the frame loop with no window at a fixed step on a manual clock: the
// game's headless mode and the test harness.
class HeadlessDriver {
public:
    explicit HeadlessDriver(double frameStep = 1.0 / 60.0);
    ~HeadlessDriver();

    Engine& GetEngine() { return *engine_; }
    ManualClock& GetClock() { return *clock_; }
    double FrameStep() const { return step_; }
    void SetFrameStep(double s) { step_ = s; }

    // After each frame, wait up to `seconds` of real time for outstanding
    // off-thread work (file reads, downloads, HTTP) to post its result, so
    // game time does not race past it. Off (0) by default: tests step exactly.
    void SetWaitForOutstanding(double seconds) { waitOutstanding_ = seconds; }

    // One frame that took `seconds` of real time.
    void Frame(double seconds);
    void Frames(int count);
    // Whole frames until at least `seconds` of real time have passed.
    void Seconds(double seconds);

private:
    ManualClock* clock_;  // owned by the engine
    std::unique_ptr<Engine> engine_;
    double step_;
    double waitOutstanding_ = 0;
};

}  // namespace engine
