#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace qvtest {

// Captures log lines while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

// Fixture: a fresh headless engine on a manual clock for every test, stepped
// in whole frames of 1/60 s. Time is exact; tests sleep only while waiting
// for real threads.
class EngineTest : public ::testing::Test {
public:
    EngineTest() : driver_(1.0 / 60.0) {}

    engine::Engine& E() { return driver_.GetEngine(); }
    engine::HeadlessDriver& Driver() { return driver_; }
    void StepFrames(int n = 1) { driver_.Frames(n); }
    void StepSeconds(double s) { driver_.Seconds(s); }
    // One frame that took `seconds`.
    void StepFrame(double seconds) { driver_.Frame(seconds); }
    engine::Node* Find(std::string_view path) { return engine::Node::FindActive(path); }
    // Off-thread work (content workers, HTTP) runs on real threads: frames are
    // stepped with a short real pause until `h` is done; the bound only keeps
    // a broken build from hanging.
    template <class H>
    bool StepUntilDone(const H& h) {
        for (int i = 0; i < 10000 && !h.IsDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            StepFrames(1);
        }
        return h.IsDone();
    }

    LogCapture log_;

private:
    engine::HeadlessDriver driver_;
};

}  // namespace qvtest
