#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// A timer: calls onComplete after `duration` seconds of game time (or real
// time), optionally reports the elapsed time every frame, repeats when
// looped, and can be paused, resumed and cancelled. One updater component on
// the scene object "PXTime" drives every timer; timers die with that object's
// scene, without calling back.
class PXTimes {
public:
    class PXTimeSpawn;

    using CompleteFn = std::function<void()>;
    using UpdateFn = std::function<void(float)>;

    // Ensures the updater exists in the active scene, then creates and
    // registers the timer; it starts running in the updater's next pass.
    static std::shared_ptr<PXTimes> AddTime(float duration, CompleteFn onComplete,
                                            UpdateFn onUpdate = {}, bool useRealTime = false,
                                            bool isLooped = false, bool errorDLog = false);

    // A timer that runs only once registered with an updater.
    PXTimes(float _duration, CompleteFn _onComplete, UpdateFn _onUpdate, bool _usesRealTime,
            bool _isLooped, bool _errorDLog);

    // Settable properties; a change takes effect at the next update.
    float duration = 0;
    bool isLooped = false;
    bool isCompleted = false;  // set when a non-looped timer has fired
    bool usesRealTime = false;
    bool errorDLog = false;  // log misuse of Cancel, Pause and Resume

    bool isCancelled() const { return timeElapsedBeforeCancel_.has_value(); }
    bool isPaused() const { return timeElapsedBeforePause_.has_value(); }
    bool isDone() const { return isCompleted || isCancelled(); }

    void Cancel();
    void Pause();
    void Resume();

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    float GetFinishRatioNow() const { return GetTimeElapsed() / duration; }
    double GetFireTime() const { return startTime_ + duration; }
    double GetWorldTime() const;
    double GetTimeDelta() const { return GetWorldTime() - lastUpdateTime_; }

    static void CancelAllRegisteredTimers();
    static void PauseAllRegisteredTimers();
    static void ResumeAllRegisteredTimers();

    // The updater, absent until the first AddTime (and after its scene went).
    static PXTimeSpawn* timeMgr();

    CompleteFn onComplete;
    UpdateFn onUpdate;

private:
    friend class PXTimeSpawn;
    static void InitMgr();
    void Update();
    void LogMisuse() const;

    // Seconds on the timer's clock, kept in double so long sessions keep
    // their precision.
    double startTime_ = 0;
    double lastUpdateTime_ = 0;
    std::optional<float> timeElapsedBeforeCancel_;  // set: cancelled
    std::optional<float> timeElapsedBeforePause_;   // set: paused

    static inline engine::Handle<PXTimeSpawn> timeMgr_;
};

// Runs every registered timer once per frame.
class PXTimes::PXTimeSpawn : public engine::Behaviour {
public:
    // Timers registered since the last pass join it at the next one.
    void RegisterTimer(std::shared_ptr<PXTimes> timer);
    void CaaulateAllTImer();

    void CancelAllTimers();
    void PauseAllTimers();
    void ResumeAllTimers();

    void OnUpdate() override { CaaulateAllTImer(); }

    std::vector<std::shared_ptr<PXTimes>> pxTimes;
    std::vector<std::shared_ptr<PXTimes>> pxTimeBuffer;
};
