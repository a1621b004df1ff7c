/*
 * Carries an operation's outcome to its callbacks. Complete settles the status once and runs them
 * at once or through a post to the main thread; AddCompletion queues them before that point and
 * posts them after it. Release empties the queue, and a post already on its way then calls
 * nothing.
 */
#include "engine/content/ContentHandles.h"

#include "engine/core/Engine.h"

namespace engine {

void ContentOperation::Release() {
    released_ = true;
    completed_.RemoveAll();
    DropResult();
}

void ContentOperation::Complete(bool ok, std::string error, bool deferCallbacks) {
    if (IsDone()) return;
    status_ = ok ? Status::Succeeded : Status::Failed;
    error_ = std::move(error);
    if (ok) percent_ = 1;
    if (!deferCallbacks) {
        RunCallbacks();
        return;
    }
    // The captured pointer keeps the operation alive until the post runs.
    if (Engine* e = Engine::Current())
        e->MainThread().Post([self = shared_from_this()] { self->RunCallbacks(); });
}

void ContentOperation::RunCallbacks() {
    completed_.Invoke(*this);
    completed_.RemoveAll();
}

void ContentOperation::AddCompletion(std::function<void(ContentOperation&)> fn) {
    if (released_) return;
    if (!IsDone()) {
        completed_.Add(std::move(fn));
        return;
    }
    Engine* e = Engine::Current();
    if (!e) return;
    e->MainThread().Post([self = shared_from_this(), fn = std::move(fn)] {
        // Checked when the post runs, as Release may come in between.
        if (self->IsValid()) fn(*self);
    });
}

bool LoadHandle::WaitForCompletion() {
    if (!IsDone() && waiter_) {
        auto wait = waiter_;  // the wait may drop waiter_
        wait(*this);
    }
    return Succeeded();
}

std::shared_ptr<AsyncOperation> SceneLoadHandle::Activate() {
    allow_ = true;
    if (!op_ || GetStatus() == Status::Failed) return nullptr;
    op_->SetAllowActivation(true);
    return op_;
}

}  // namespace engine
