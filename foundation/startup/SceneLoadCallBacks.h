#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/content/ContentHandles.h"

// Where a followed scene load reports: the shown progress, success with the
// loaded (not yet activated) scene, and failure. Fixed at construction.
class SceneLoadCallBacks {
public:
    using UpdateFn = std::function<void(float)>;
    using SuccessFn = std::function<void(const std::shared_ptr<engine::SceneLoadHandle>&)>;
    using FailureFn = std::function<void()>;

    SceneLoadCallBacks(UpdateFn onUpdate, SuccessFn onSuccess, FailureFn onFailure)
        : e_OnSceneLoadUpdate(std::move(onUpdate)),
          e_OnSceneLoadSuccess(std::move(onSuccess)),
          e_OnSceneLoadFailure(std::move(onFailure)) {}

    const UpdateFn& EOnSceneLoadUpdate() const { return e_OnSceneLoadUpdate; }
    const SuccessFn& EOnSceneLoadSuccess() const { return e_OnSceneLoadSuccess; }
    const FailureFn& EOnSceneLoadFailure() const { return e_OnSceneLoadFailure; }

private:
    UpdateFn e_OnSceneLoadUpdate;
    SuccessFn e_OnSceneLoadSuccess;
    FailureFn e_OnSceneLoadFailure;
};
