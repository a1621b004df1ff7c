/*
 * Queues work under a lock for the main thread to run, and counts background work so a caller can
 * wait for it. A worker must Post its result before EndOutstanding, or WaitForIdle could return
 * with the result not yet queued.
 */
#include "engine/core/Dispatcher.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Dispatcher::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    posted_.notify_all();
}

void Dispatcher::BeginOutstanding() {
    std::lock_guard lock(mutex_);
    ++outstanding_;
}

void Dispatcher::EndOutstanding() {
    {
        std::lock_guard lock(mutex_);
        if (outstanding_ > 0) --outstanding_;
    }
    posted_.notify_all();
}

int Dispatcher::Outstanding() const {
    std::lock_guard lock(mutex_);
    return outstanding_;
}

bool Dispatcher::WaitForIdle(double seconds) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, std::chrono::duration<double>(seconds),
                            [this] { return outstanding_ == 0; });
}

size_t Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets the work run without the lock, so it can call Post without
        // deadlocking.
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        // Caught per item, so one failure does not drop the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread message failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread message failed");
        }
    }
    return batch.size();
}

size_t Dispatcher::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
