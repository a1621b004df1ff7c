/*
 * Finishes a request once; callbacks added earlier run then, and later ones go through the
 * main-thread queue.
 */
#include "engine/net/HttpRequest.h"

#include "engine/core/Engine.h"

namespace engine {

void HttpRequest::OnCompleted(std::function<void(HttpRequest&)> fn) {
    if (!fn) return;
    if (!IsDone()) {
        completed_.Add(std::move(fn));
        return;
    }
    if (outcome_ == Outcome::Canceled) return;
    Engine::Get().MainThread().Post(
        [self = shared_from_this(), fn = std::move(fn), owner = owner_] {
            if (!owner.expired()) fn(*self);
        });
}

void HttpRequest::Complete(Result result, bool notify) {
    if (IsDone()) return;
    // Set before the callbacks run, so one that calls OnCompleted again is queued instead of
    // growing the list being run.
    outcome_ = result.outcome;
    status_ = result.status;
    body_ = std::move(result.body);
    error_ = std::move(result.error);
    if (notify) completed_.Invoke(*this);
    completed_.RemoveAll();
}

}  // namespace engine
