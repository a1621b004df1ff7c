#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/JavaArg.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace engine {

class DesktopSdk;
class JavaRuntime;

// The game's line to the Android SDK. Out: static Java calls by class and
// method name. In: text messages addressed to a receiver by name, always
// delivered on the main thread on a later frame, never inside the call that
// caused them. Which runtime sits behind the calls (JNI or the desktop
// stand-in) is invisible to the game.
class AndroidBridge : public EngineService {
public:
    using Receiver = std::function<void(const std::string& message)>;

    AndroidBridge();
    ~AndroidBridge() override;

    static AndroidBridge& Get();

    // Static Java call; the runtime puts the current activity first.
    static std::string CallStatic(std::string_view javaClass, std::string_view method,
                                  std::vector<JavaArg> args = {});

    // Any thread: queues `message` for the receiver named `receiver`, to be
    // delivered at the start of the next frame. A message for a name nobody
    // has registered is dropped with a warning.
    static void Send(std::string receiver, std::string message);

    // Main thread. Registers `fn` under `name`; with an `owner`, the receiver
    // goes away when the owner is destroyed, so a message never reaches a
    // destroyed object. Several receivers under one name: the earliest live
    // one gets the message. Returns an id for RemoveReceiver.
    int AddReceiver(std::string name, Receiver fn, Handle<Object> owner = {});
    void RemoveReceiver(int id);

    // Installs the Java side; nullptr goes back to the desktop stand-in.
    void SetRuntime(std::unique_ptr<JavaRuntime> runtime);
    // The Java side; the desktop stand-in over the data folder unless
    // another was installed.
    JavaRuntime& Runtime();
    // The runtime when it is the desktop stand-in (to script its answers),
    // else nullptr.
    DesktopSdk* StandIn();

private:
    struct Entry {
        int id;
        std::string name;
        Receiver fn;
        Handle<Object> owner;
        bool owned;
    };
    void Deliver(const std::string& receiver, const std::string& message);

    std::unique_ptr<JavaRuntime> runtime_;
    std::vector<Entry> receivers_;
    int nextId_ = 1;
};

}  // namespace engine
