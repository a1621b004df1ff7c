#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game reads it. Scaled time stops when the time scale is
// 0; unscaled and real time run on (ads pause a level this way).
struct TimeState {
    int64_t frameCount = 0;
    double time = 0;          // scaled seconds since start
    float deltaTime = 0;      // scaled seconds of this frame
    double unscaledTime = 0;  // seconds since start, ignoring the time scale
    float unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;          // scaled time of the last fixed step
    double fixedUnscaledTime = 0;  // unscaled time at the last fixed step
    float maximumDeltaTime = 0;    // cap on one frame's delta; 0 means none
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// Static front to the running engine's time, for game code.
class Time {
public:
    static int64_t FrameCount();
    static double Now();       // scaled time since start
    static float DeltaTime();  // fixed delta inside a fixed step
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static double FixedTime();
    static double FixedUnscaledTime();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
