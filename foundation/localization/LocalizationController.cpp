#include "foundation/localization/LocalizationController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/localization/LocalizationCompnentObserver.h"

void LocalizationController::AddObserver(LocalizationCompnentObserver* observer) {
    if (!observer) {
        engine::Log::Error("LocalizationController: 观察者为空，无法添加");
        return;
    }
    observerList.emplace_back(observer);
    if (observer->isAutoInit()) observer->Notify();
}

void LocalizationController::RemoveObserver(LocalizationCompnentObserver* observer) {
    auto it = observer ? std::find(observerList.begin(), observerList.end(), observer)
                       : observerList.end();
    if (it == observerList.end()) {
        engine::Log::Error("移除失败请检查！");
        return;
    }
    observerList.erase(it);
}

void LocalizationController::ClearAllLObserver() {
    observerList.clear();
}

void LocalizationController::Notificate() {
    // A copy, so that a Notify that adds or removes observers cannot
    // invalidate the walk; each entry is checked again before its call.
    const std::vector<engine::Handle<LocalizationCompnentObserver>> observers = observerList;
    for (const auto& handle : observers) {
        if (LocalizationCompnentObserver* observer = handle.Get()) observer->Notify();
    }
    std::erase_if(observerList, [](const auto& handle) { return !handle; });
}

void LocalizationController::DropObserver(LocalizationCompnentObserver* observer) {
    // By identity, so the entry goes even while the object is being torn down.
    const engine::Handle<LocalizationCompnentObserver> gone(observer);
    std::erase_if(observerList, [&gone](const auto& handle) { return handle == gone; });
}
