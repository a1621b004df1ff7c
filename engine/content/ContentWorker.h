#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One background thread running posted jobs in order: the content system's
// file reads and downloads. Jobs must not touch main-thread state or the
// log; they hand results back through the engine's main-thread queue.
class ContentWorker {
public:
    ContentWorker() = default;
    ~ContentWorker() { Stop(); }
    ContentWorker(const ContentWorker&) = delete;
    ContentWorker& operator=(const ContentWorker&) = delete;

    // Where queued jobs are counted as outstanding main-thread work.
    void SetDispatcher(class Dispatcher* d) { dispatcher_ = d; }
    // Starts the thread on first use. Ignored after Stop().
    void Post(std::function<void()> job);
    // Drops queued jobs, waits for the running one and joins the thread.
    void Stop();
    // For long jobs to give up early.
    bool Stopping() const { return stopping_.load(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    Dispatcher* dispatcher_ = nullptr;
};

}  // namespace engine
