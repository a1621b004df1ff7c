#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/android/JavaArg.h"

namespace engine {

// The Java side of the Android bridge: a JNI implementation on a device, the
// desktop stand-in SDK elsewhere. Answers that come later are sent back with
// AndroidBridge::Send, from whatever thread the runtime answers on.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    // Calls the static `method` of `javaClass` with the current activity
    // first, then `args`. Returns the method's result as text: empty for a
    // method without one, and for a class or method that does not exist
    // (logged by the runtime; the call has no other effect).
    virtual std::string CallStatic(std::string_view javaClass, std::string_view method,
                                   const std::vector<JavaArg>& args) = 0;
};

}  // namespace engine
