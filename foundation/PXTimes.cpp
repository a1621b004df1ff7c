/*
 * Runs timers through one updater component. AddTime creates a timer and puts it in the updater's
 * buffer; the next pass moves it to the running list, updates each timer in turn and then erases
 * the finished ones. A timer's progress is derived from startTime_ and its clock, while two
 * optionals mark it paused or cancelled and hold the elapsed time at that moment.
 */
#include "foundation/PXTimes.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

// A failing callback is logged and counts as having run, so one bad timer
// neither stalls the others nor fires again every frame.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("计时器回调出错: ") + e.what());
    } catch (...) {
        engine::Log::Error("计时器回调出错");
    }
}

}  // namespace

std::shared_ptr<PXTimes> PXTimes::AddTime(float duration, CompleteFn onComplete, UpdateFn onUpdate,
                                          bool useRealTime, bool isLooped, bool errorDLog) {
    // The updater has to exist first, because the registration below dereferences timeMgr_
    // unchecked.
    InitMgr();
    auto timer = std::make_shared<PXTimes>(duration, std::move(onComplete), std::move(onUpdate),
                                           useRealTime, isLooped, errorDLog);
    timeMgr_->RegisterTimer(timer);
    return timer;
}

PXTimes::PXTimes(float _duration, CompleteFn _onComplete, UpdateFn _onUpdate, bool _usesRealTime,
                 bool _isLooped, bool _errorDLog)
    : duration(_duration),
      isLooped(_isLooped),
      usesRealTime(_usesRealTime),
      errorDLog(_errorDLog),
      onComplete(std::move(_onComplete)),
      onUpdate(std::move(_onUpdate)) {
    // The clock starts at construction, so time spent waiting in the buffer counts towards the
    // duration.
    startTime_ = lastUpdateTime_ = GetWorldTime();
}

PXTimes::PXTimeSpawn* PXTimes::timeMgr() {
    return timeMgr_.Get();
}

void PXTimes::InitMgr() {
    if (timeMgr_) return;
    // Once the old updater is gone, an active "PXTime" node is reused if there is one, and gets a
    // new updater component.
    engine::Node* node = engine::Node::FindActive("PXTime");
    if (!node) node = engine::Node::Create("PXTime");
    timeMgr_ = node->AddComponent<PXTimeSpawn>();
}

double PXTimes::GetWorldTime() const {
    return usesRealTime ? engine::Time::RealtimeSinceStartup() : engine::Time::Now();
}

float PXTimes::GetTimeElapsed() const {
    if (isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (timeElapsedBeforeCancel_) return *timeElapsedBeforeCancel_;
    if (timeElapsedBeforePause_) return *timeElapsedBeforePause_;
    return static_cast<float>(GetWorldTime() - startTime_);
}

void PXTimes::LogMisuse() const {
    if (!errorDLog) return;
    engine::Log::Error(std::string("计时器已经被") + (isPaused() ? "暂停" : "完成") + "请检查！");
}

void PXTimes::Cancel() {
    if (isDone()) {
        if (errorDLog) engine::Log::Error("计时器已经完成不需要被取消！");
        return;
    }
    // Read the elapsed time before clearing the pause: GetTimeElapsed uses the paused value, so a
    // timer paused at 2 s keeps 2 s when cancelled.
    timeElapsedBeforeCancel_ = GetTimeElapsed();
    timeElapsedBeforePause_.reset();
}

void PXTimes::Pause() {
    if (isPaused() || isDone()) {
        LogMisuse();
        return;
    }
    timeElapsedBeforePause_ = GetTimeElapsed();
}

void PXTimes::Resume() {
    if (!isPaused() || isDone()) {
        LogMisuse();
        return;
    }
    timeElapsedBeforePause_.reset();
}

void PXTimes::Update() {
    if (isDone()) return;
    if (isPaused()) {
        const double now = GetWorldTime();
        // The start moves forward by the time spent paused, and the fire time with it. With start
        // 10 and duration 5, a pause from 12 to 15 moves the start to 13 and the fire time to 18,
        // leaving the same 3 seconds.
        startTime_ += now - lastUpdateTime_;
        lastUpdateTime_ = now;
        return;
    }
    lastUpdateTime_ = GetWorldTime();
    if (onUpdate) Guarded([&] { onUpdate(GetTimeElapsed()); });
    // A timer cancelled from its own update never calls back again.
    if (isCancelled()) return;
    if (GetWorldTime() >= GetFireTime()) {
        if (onComplete) Guarded([&] { onComplete(); });
        // A looped timer counts its next round from now, not from the planned fire time, and fires
        // at most once per update.
        if (isLooped)
            startTime_ = GetWorldTime();
        else
            isCompleted = true;
    }
}

void PXTimes::CancelAllRegisteredTimers() {
    if (PXTimeSpawn* m = timeMgr()) m->CancelAllTimers();
}

void PXTimes::PauseAllRegisteredTimers() {
    if (PXTimeSpawn* m = timeMgr()) m->PauseAllTimers();
}

void PXTimes::ResumeAllRegisteredTimers() {
    if (PXTimeSpawn* m = timeMgr()) m->ResumeAllTimers();
}

// ---- updater ------------------------------------------------------------------

void PXTimes::PXTimeSpawn::RegisterTimer(std::shared_ptr<PXTimes> timer) {
    pxTimeBuffer.push_back(std::move(timer));
}

void PXTimes::PXTimeSpawn::CaaulateAllTImer() {
    if (!pxTimeBuffer.empty()) {
        pxTimes.insert(pxTimes.end(), pxTimeBuffer.begin(), pxTimeBuffer.end());
        pxTimeBuffer.clear();
    }
    if (pxTimes.empty()) return;
    // Callbacks may register timers (they wait in the buffer), cancel them
    // all (which replaces the list and ends the pass) or even destroy this
    // updater, so the list is re-read at every step and the updater checked.
    engine::Handle<PXTimeSpawn> self(this);
    for (size_t i = 0; i < pxTimes.size(); ++i) {
        // This copy keeps the timer alive while its callback runs, even if the callback empties
        // the list.
        std::shared_ptr<PXTimes> timer = pxTimes[i];
        timer->Update();
        if (!self) return;
    }
    // Finished timers are erased after the loop, so indices do not shift during the pass.
    std::erase_if(pxTimes, [](const std::shared_ptr<PXTimes>& t) { return t->isDone(); });
}

void PXTimes::PXTimeSpawn::CancelAllTimers() {
    for (const auto& t : pxTimes) t->Cancel();
    // Timers still in the buffer are dropped unmarked; nothing dropped is
    // updated again.
    pxTimes = {};
    pxTimeBuffer = {};
}

void PXTimes::PXTimeSpawn::PauseAllTimers() {
    // Timers that are already paused keep their stored time; Pause returns early for them and logs
    // if errorDLog is set.
    for (const auto& t : pxTimes) t->Pause();
}

void PXTimes::PXTimeSpawn::ResumeAllTimers() {
    for (const auto& t : pxTimes) t->Resume();
}
