#include "platform/Vibration.h"

#include "engine/android/AndroidBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kJavaClass = "com.qmv.common.AppUtils";
int count = 0;

}  // namespace

namespace Vibration {

void Vibrate() {
    ++count;
    // The desktop stand-in has no motor: the count is all there is.
    if (!engine::Engine::Current() || engine::AndroidBridge::Get().StandIn()) {
        engine::Log::Info("震动（桌面上只计数）:" + std::to_string(count));
        return;
    }
    engine::AndroidBridge::CallStatic(kJavaClass, "Vibrate");
}

int Count() {
    return count;
}

void ResetCount() {
    count = 0;
}

}  // namespace Vibration
