#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Callback.h"
#include "engine/core/SceneManager.h"

namespace engine {

// An asynchronous content operation, held by shared_ptr (a routine can
// `co_await` it). It completes on the main thread, on a frame after the one
// that started it, never inside the call that started it; completion
// callbacks then run there in the order added. A callback added after
// completion runs on a later frame. Release() drops the result and any
// callback not yet run; the content system keeps no other claim on it.
class ContentOperation : public std::enable_shared_from_this<ContentOperation> {
public:
    enum class Status { None, Succeeded, Failed };

    virtual ~ContentOperation() = default;
    ContentOperation(const ContentOperation&) = delete;
    ContentOperation& operator=(const ContentOperation&) = delete;

    Status GetStatus() const { return status_; }
    bool IsDone() const { return status_ != Status::None; }
    bool Succeeded() const { return status_ == Status::Succeeded; }
    // 0 to 1.
    virtual float Percent() const { return percent_; }
    // Why it failed; empty otherwise.
    const std::string& Error() const { return error_; }
    // False once released.
    bool IsValid() const { return !released_; }
    void Release();

    // Content system side, main thread.
    void SetPercent(float p) { percent_ = p < 0 ? 0 : p > 1 ? 1 : p; }
    // Sets the outcome and runs the callbacks, or with `deferCallbacks` posts
    // them to the next frame (a blocking wait completes at once but still
    // calls back later). Ignored once done.
    void Complete(bool ok, std::string error = {}, bool deferCallbacks = false);

protected:
    ContentOperation() = default;
    void AddCompletion(std::function<void(ContentOperation&)> fn);
    virtual void DropResult() {}

private:
    void RunCallbacks();

    Status status_ = Status::None;
    float percent_ = 0;
    std::string error_;
    bool released_ = false;
    Callback<ContentOperation&> completed_;
};

// Gives each handle kind callbacks that take the kind itself.
template <class Self>
class ContentHandle : public ContentOperation {
public:
    void OnCompleted(std::function<void(Self&)> fn) {
        if (!fn) return;
        AddCompletion([fn = std::move(fn)](ContentOperation& op) { fn(static_cast<Self&>(op)); });
    }
};

class ContentInitHandle final : public ContentHandle<ContentInitHandle> {};

// The catalogs whose remote version differs from the one in use.
class CatalogCheckHandle final : public ContentHandle<CatalogCheckHandle> {
public:
    const std::vector<std::string>& Catalogs() const { return catalogs_; }

private:
    friend class ContentSystem;
    std::vector<std::string> catalogs_;
};

// The locators (catalog addresses) that were updated.
class CatalogUpdateHandle final : public ContentHandle<CatalogUpdateHandle> {
public:
    const std::vector<std::string>& Locators() const { return locators_; }

private:
    friend class ContentSystem;
    std::vector<std::string> locators_;
};

// Bytes still to download for a label or key; 0 when everything is built in
// or cached and verified.
class SizeHandle final : public ContentHandle<SizeHandle> {
public:
    int64_t Size() const { return size_; }

private:
    friend class ContentSystem;
    int64_t size_ = 0;
};

// A label's files fetched into the cache. Percent is bytes received over
// bytes needed, updated while it runs; once failed, the share that was kept.
class DownloadHandle final : public ContentHandle<DownloadHandle> {
public:
    DownloadHandle() : live_(std::make_shared<std::atomic<float>>(0.0f)) {}
    float Percent() const override {
        return IsDone() ? ContentOperation::Percent() : live_->load();
    }
    // Keys whose files failed (refused, unreachable); none on success.
    const std::vector<std::string>& FailedKeys() const { return failedKeys_; }

private:
    friend class ContentSystem;
    std::shared_ptr<std::atomic<float>> live_;  // written by the download worker
    std::vector<std::string> failedKeys_;
};

// A key loaded into an asset.
class LoadHandle final : public ContentHandle<LoadHandle> {
public:
    explicit LoadHandle(std::string key) : key_(std::move(key)) {}
    const std::string& Key() const { return key_; }
    // Null until succeeded, and after release.
    const std::shared_ptr<Asset>& Result() const { return result_; }
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(result_.get()) != nullptr;
    }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(result_);
    }
    // Blocks until the load is done; content files are local (built in or
    // in the cache), so this stays short. Callbacks still run on the next
    // frame. Returns Succeeded().
    bool WaitForCompletion();

private:
    friend class ContentSystem;
    void DropResult() override {
        result_.reset();
        waiter_ = nullptr;
        pending_.reset();
    }
    std::string key_;
    std::shared_ptr<Asset> result_;
    std::function<void(LoadHandle&)> waiter_;
    std::shared_ptr<void> pending_;  // the content system's record of the load in progress
};

// A scene loaded by key. With activation held it succeeds once the scene is
// ready (Percent 1) and waits for Activate(); otherwise it succeeds when
// the scene is active.
class SceneLoadHandle final : public ContentHandle<SceneLoadHandle> {
public:
    SceneLoadHandle(std::string key, LoadMode mode, bool activateOnLoad, int priority)
        : key_(std::move(key)), mode_(mode), allow_(activateOnLoad), priority_(priority) {}
    const std::string& Key() const { return key_; }
    LoadMode Mode() const { return mode_; }
    int Priority() const { return priority_; }
    // Lets a held scene activate; the returned operation completes when it
    // has (null while the scene document is still loading, or on failure).
    std::shared_ptr<AsyncOperation> Activate();
    // The scene manager's operation once the document is loaded.
    const std::shared_ptr<AsyncOperation>& Operation() const { return op_; }
    // The scene once activated.
    Scene* GetScene() const { return op_ ? op_->GetScene() : nullptr; }

private:
    friend class ContentSystem;
    std::string key_;
    LoadMode mode_;
    bool allow_;
    int priority_;
    std::shared_ptr<AsyncOperation> op_;
    std::shared_ptr<LoadHandle> doc_;  // the scene document while it loads
    void DropResult() override { doc_.reset(); }
};

}  // namespace engine
