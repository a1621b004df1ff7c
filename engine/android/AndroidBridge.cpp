/*
 * Carries calls out to a Java runtime and messages back in. CallStatic goes through Runtime, which
 * creates a DesktopSdk when none is installed. Send only queues work for the main thread; Deliver
 * later finds the receiver by name among entries kept in order of registration.
 */
#include "engine/android/AndroidBridge.h"

#include "engine/android/DesktopSdk.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"

namespace engine {

AndroidBridge::AndroidBridge() = default;
// Defined here, where JavaRuntime is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
AndroidBridge::~AndroidBridge() = default;

AndroidBridge& AndroidBridge::Get() {
    return Engine::Get().Service<AndroidBridge>();
}

std::string AndroidBridge::CallStatic(std::string_view javaClass, std::string_view method,
                                      std::vector<JavaArg> args) {
    return Get().Runtime().CallStatic(javaClass, method, args);
}

void AndroidBridge::Send(std::string receiver, std::string message) {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Warning("SDK message for \"" + receiver + "\" dropped: no engine is running");
        return;
    }
    // The task owns both strings, because Send returns before they are used.
    engine->MainThread().Post([receiver = std::move(receiver), message = std::move(message)] {
        // Looked up at delivery: the bridge or the receiver may be gone by now.
        Engine* e = Engine::Current();
        AndroidBridge* bridge = e ? e->FindService<AndroidBridge>() : nullptr;
        if (!bridge) {
            Log::Warning("SDK message for \"" + receiver + "\" dropped: no receiver");
            return;
        }
        bridge->Deliver(receiver, message);
    });
}

int AndroidBridge::AddReceiver(std::string name, Receiver fn, Handle<Object> owner) {
    const int id = nextId_++;
    // Remembers whether an owner was given, so Deliver can tell a destroyed owner from none at
    // all. Entries without an owner stay until RemoveReceiver.
    const bool owned = !(owner == Handle<Object>());
    receivers_.push_back({id, std::move(name), std::move(fn), owner, owned});
    return id;
}

void AndroidBridge::RemoveReceiver(int id) {
    std::erase_if(receivers_, [id](const Entry& e) { return e.id == id; });
}

void AndroidBridge::Deliver(const std::string& receiver, const std::string& message) {
    // Entries of destroyed owners go first, so a dead one can't take the message from a later live
    // one of the same name.
    std::erase_if(receivers_, [](const Entry& e) { return e.owned && !e.owner.IsAlive(); });
    for (const Entry& e : receivers_) {
        if (e.name != receiver || !e.fn) continue;
        // A copy: the receiver may add or remove receivers while it runs.
        Receiver fn = e.fn;
        fn(message);
        return;
    }
    // The text is left out: it may hold login data.
    Log::Warning("SDK message for \"" + receiver + "\" dropped: no receiver");
}

void AndroidBridge::SetRuntime(std::unique_ptr<JavaRuntime> runtime) {
    runtime_ = std::move(runtime);
}

JavaRuntime& AndroidBridge::Runtime() {
    // Also runs on the next use after SetRuntime(nullptr), which then gets a new DesktopSdk.
    if (!runtime_)
        runtime_ = std::make_unique<DesktopSdk>(DataFolder::Get(), FileSystem::Default());
    return *runtime_;
}

DesktopSdk* AndroidBridge::StandIn() {
    return dynamic_cast<DesktopSdk*>(&Runtime());
}

}  // namespace engine
