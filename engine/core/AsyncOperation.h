#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"

namespace engine {

class Scene;

// An asynchronous engine operation (scene load or unload). Completion
// callbacks run on the main thread; one added after completion runs on the
// next frame, never inside the call that adds it.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    enum class Status { Running, Succeeded, Failed };

    float Progress() const { return progress_; }
    bool IsDone() const { return status_ != Status::Running; }
    Status GetStatus() const { return status_; }
    bool Succeeded() const { return status_ == Status::Succeeded; }

    // A held scene load stops at 0.9 until activation is allowed.
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    int Priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }

    Scene* GetScene() const;  // the loaded scene once succeeded

    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Engine side.
    void SetProgress(float p) { progress_ = p; }
    void Finish(bool ok, Scene* scene = nullptr);

private:
    float progress_ = 0;
    Status status_ = Status::Running;
    bool allowActivation_ = true;
    int priority_ = 0;
    uint32_t sceneSlot_ = 0, sceneGen_ = 0;
    Callback<AsyncOperation&> completed_;
};

}  // namespace engine
