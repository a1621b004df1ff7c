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

    // After each frame, wait until all outstanding off-thread work (file
    // reads, downloads, HTTP) has posted its result, so that the next frame
    // sees it and game time stands still while it runs: how many frames a
    // download or a reply takes is then the same on any machine and under
    // any load. `seconds` of real time is only a bound for work that hangs;
    // past it the frame goes on, logged. Off (0) by default: tests step
    // exactly and wait for threads themselves.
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
    bool waitedTooLong_ = false;  // logged once per stretch of hanging work
};

}  // namespace engine
