#include "engine/content/ContentWorker.h"

#include "engine/core/Dispatcher.h"

namespace engine {

void ContentWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (dispatcher_) {
            // A job posts its result before it returns, so the count drops
            // only once the main thread has something to run.
            dispatcher_->BeginOutstanding();
            job = [inner = std::move(job), d = dispatcher_] {
                inner();
                d->EndOutstanding();
            };
        }
        queue_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    cv_.notify_one();
}

void ContentWorker::Stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    // Destroyed here, on the caller's thread, after the worker is gone.
    dropped.clear();
}

void ContentWorker::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job();
    }
}

}  // namespace engine
