#include "guide/NewGuideMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"

void NewGuideMgr::OnCreate() {
    if (Instance()) {
        engine::Destroy(GetNode());
        return;
    }
    MonoSingleton<NewGuideMgr>::OnCreate();
    engine::MarkPersistent(GetNode());
}

void NewGuideMgr::StartGuide(int navId, std::function<void()> callBack) {
    PXUtils::DLog(navId);
    callBack_ = std::move(callBack);
    if (!navs_.count(navId)) {
        engine::Log::Info("nav is null");
        return;
    }
    runningNav_ = navId;
    runningStep_ = 0;
}

void NewGuideMgr::BeginStep(int step) {
    if (runningNav_ < 0) return;
    runningStep_ = step;
    CheckIsTriggerLastGuide();
}

void NewGuideMgr::CheckIsTriggerLastGuide() {
    if (runningNav_ < 0 || !stepListener_) return;
    // A copy: the listener may replace itself (a scene change).
    StepListener listener = stepListener_;
    listener(runningNav_, runningStep_);
}

void NewGuideMgr::CompleteNav() {
    if (runningNav_ < 0) return;
    runningNav_ = -1;
    runningStep_ = 0;
    // The end action may start the next nav and store a new one.
    std::function<void()> end = std::move(callBack_);
    callBack_ = nullptr;
    if (end) end();
}
