#pragma once

#include <chrono>

namespace engine {

// Source of real time for the frame loop. The game uses a steady clock; tests
// and the headless driver use a manual one they step by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds, any fixed origin
};

class SteadyClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
