/*
 * Forwards each call to the TimeState of the engine that Engine::Get returns, so no time is stored
 * here and an engine is needed for every call.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() {
    return Engine::Get().TimeData();
}
}  // namespace

int64_t Time::FrameCount() {
    return T().frameCount;
}
double Time::Now() {
    return T().time;
}
float Time::DeltaTime() {
    const TimeState& t = T();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
double Time::UnscaledTime() {
    return T().unscaledTime;
}
float Time::UnscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::RealtimeSinceStartup() {
    return T().realtimeSinceStartup;
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so -1 stops scaled time instead of running it backwards.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::FixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
    // Zero or a negative step is ignored and the former one stays.
    if (dt > 0) T().fixedDeltaTime = dt;
}
double Time::FixedTime() {
    return T().fixedTime;
}
double Time::FixedUnscaledTime() {
    return T().fixedUnscaledTime;
}
int Time::TargetFrameRate() {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    T().targetFrameRate = fps;
}

}  // namespace engine
