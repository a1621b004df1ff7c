/*
 * Drives an engine by moving its manual clock and then running one frame, optionally waiting for
 * off-thread work before returning.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace engine {

HeadlessDriver::HeadlessDriver(double frameStep) : step_(frameStep) {
    auto clock = std::make_unique<ManualClock>();
    // Taken before the move below, which leaves the local pointer empty.
    clock_ = clock.get();
    engine_ = std::make_unique<Engine>(std::move(clock));
}

HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::Frame(double seconds) {
    // The clock moves first, so the frame runs at the new time.
    clock_->Advance(seconds);
    engine_->RunFrame();
    if (waitOutstanding_ <= 0) return;
    const bool idle = engine_->MainThread().WaitForIdle(waitOutstanding_);
    if (!idle && !waitedTooLong_) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", waitOutstanding_);
        Log::Warning(std::string("off-thread work still runs after ") + seconds +
                     " s of real time; game time goes on without it");
    }
    // Going idle clears the flag, so a later hang is logged again.
    waitedTooLong_ = !idle;
}

void HeadlessDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(step_);
}

void HeadlessDriver::Seconds(double seconds) {
    // The small slack keeps 0.5 s at 60 fps at exactly 30 frames.
    int n = static_cast<int>(std::ceil(seconds / step_ - 1e-6));
    // A part step counts as a whole one: 0.51 s at 60 fps is 30.6 steps, so 31 frames run.
    Frames(n);
}

}  // namespace engine
