#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work posted from any thread (HTTP replies, SDK callbacks, content loads) runs
// on the main thread at the start of the next frame, in posting order. Work
// posted while the queue is drained waits for the following frame, so nothing
// ever runs inside the call that posted it.
class Dispatcher {
public:
    void Post(std::function<void()> work);
    // Main thread: runs what was queued before this call. Returns the count.
    size_t Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
