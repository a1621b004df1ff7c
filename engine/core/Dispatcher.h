#pragma once

#include <condition_variable>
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

    // Work running off the main thread that will post its result (a file
    // read, a download, an HTTP request). The headless game waits for it
    // rather than racing frames of game time past it.
    void BeginOutstanding();
    void EndOutstanding();
    int Outstanding() const;
    // Blocks until nothing is outstanding, that is until every piece of
    // outstanding work has queued its result, at most `seconds`. True when
    // nothing is outstanding.
    bool WaitForIdle(double seconds);

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> queue_;
    int outstanding_ = 0;
};

}  // namespace engine
