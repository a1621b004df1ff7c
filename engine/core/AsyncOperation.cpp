/*
 * Settles an operation a single time and tells its listeners, keeping the scene as a slot and
 * generation pair that GetScene resolves afresh on each call.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

Scene* AsyncOperation::GetScene() const {
    return static_cast<Scene*>(Object::Resolve(sceneSlot_, sceneGen_));
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn) return;
    if (!IsDone()) {
        completed_.Add(std::move(fn));
        return;
    }
    // Already done: run on the next frame, not inside this call.
    Engine::Get().MainThread().Post([self = shared_from_this(), fn = std::move(fn)] { fn(*self); });
}

void AsyncOperation::Finish(bool ok, Scene* scene) {
    if (IsDone()) return;
    // Set before the listeners run, so an OnCompleted made inside one posts its function rather
    // than joining the list that RemoveAll is about to clear.
    status_ = ok ? Status::Succeeded : Status::Failed;
    if (ok) progress_ = 1;
    if (scene) {
        sceneSlot_ = scene->SlotIndex();
        sceneGen_ = scene->SlotGeneration();
    }
    completed_.Invoke(*this);
    completed_.RemoveAll();
}

}  // namespace engine
