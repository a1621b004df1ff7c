#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineScheduler;

// A per-engine service created on first use (tweens, input, audio...).
class EngineService {
public:
    virtual ~EngineService() = default;
};

// The engine: one per process at a time, reached with Engine::Get(). It owns
// the scenes, time, the main-thread queue, routines and services, and runs
// one frame per RunFrame():
//   time; FrameStart hooks; main-thread messages; first-frame hooks;
//   fixed steps (OnFixedUpdate, Fixed hooks); OnUpdate; routines;
//   AfterUpdate hooks (tweens); OnLateUpdate; Render hooks;
//   end-of-frame routines; EndOfFrame hooks; deferred destroys; scene loads.
class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    void RunFrame();

    TimeState& TimeData() { return time_; }
    Clock& GetClock() { return *clock_; }
    SceneManager& Scenes() { return *scenes_; }
    Dispatcher& MainThread() { return dispatcher_; }
    RoutineScheduler& Routines() { return *routines_; }

    enum class Phase { FrameStart, Fixed, AfterUpdate, Late, Render, EndOfFrame };
    int AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);

    template <class T>
    T& Service() {
        auto it = services_.find(typeid(T));
        if (it == services_.end()) {
            auto owned = std::make_unique<T>();
            T* raw = owned.get();
            services_.emplace(typeid(T), std::move(owned));
            serviceOrder_.push_back(typeid(T));
            return *raw;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* FindService() {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Application events, sent to every active and enabled behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    bool ApplicationPaused() const { return applicationPaused_; }
    // Asks the frame loop to end after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // The end of the run, whoever ends it (the game, a closed window, a
    // script): the application pause, unless the application is paused
    // already, then the quit. Runs once; later calls, and application events
    // after it, send nothing. The frame loop calls it as it stops.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }

    // Destroys at the end of the frame (after `delay` seconds of game time).
    void Destroy(Object* obj, float delay = 0);
    // Destroys now: disable hooks, destroy hooks, then the memory.
    void DestroyImmediate(Object* obj);
    // Moves the node's root into the scene that survives loads.
    void MarkPersistent(Node* node);

    // While held, new components and activations run no hooks; the scene
    // builder uses this so that a whole scene exists before its first hook.
    class LifecycleHold {
    public:
        explicit LifecycleHold(Engine& e) : e_(e) { ++e_.hold_; }
        ~LifecycleHold() { --e_.hold_; }

    private:
        Engine& e_;
    };
    bool LifecycleHeld() const { return hold_ > 0; }
    // Runs the creation and enable hooks of every active behaviour under the
    // given roots, ordered by CreationOrder, then pre-order.
    void RunCreationPass(const std::vector<Node*>& roots);

    size_t UpdatingCount() const { return updating_.size() + joining_.size(); }

    // Lifecycle plumbing used by Node and Behaviour.
    void NodeActivated(Node* n);
    void NodeDeactivated(Node* n);
    void ComponentAttached(Component* c);
    void BehaviourEnabledChanged(Behaviour* b);
    void BehaviourGone(Behaviour* b);

private:
    void Awaken(Behaviour* b);
    void DoEnable(Behaviour* b);
    void DoDisable(Behaviour* b);
    void MergeUpdateList();
    void RunStarts();
    void RunHooks(Phase phase);
    void DestroyNodeNow(Node* n);
    void DestroyComponentNow(Component* c);
    void ProcessDestroys();
    std::vector<Handle<Behaviour>> ApplicationReceivers() const;
    void NotifyPause(bool paused);
    void NotifyQuit();

    static Engine* current_;
    std::unique_ptr<Clock> clock_;
    TimeState time_;
    double clockStart_ = 0, clockLast_ = 0;
    double fixedAccum_ = 0, fixedUnscaledAccum_ = 0;
    Dispatcher dispatcher_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;

    std::vector<Behaviour*> updating_;
    std::vector<Behaviour*> joining_;
    size_t holes_ = 0;
    std::vector<Handle<Behaviour>> startQueue_;

    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;

    struct PendingDestroy {
        Handle<Object> obj;
        double at;
    };
    std::vector<PendingDestroy> pendingDestroy_;

    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> services_;
    std::vector<std::type_index> serviceOrder_;
    int hold_ = 0;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    bool shutDown_ = false;
};

// Game-facing shorthands.
inline void Destroy(Object* obj, float delay = 0) {
    Engine::Get().Destroy(obj, delay);
}
inline void DestroyImmediate(Object* obj) {
    Engine::Get().DestroyImmediate(obj);
}
inline void MarkPersistent(Node* node) {
    Engine::Get().MarkPersistent(node);
}

// The first component of type T across the loaded scenes, in scene then
// pre-order; inactive nodes only when asked.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : Engine::Get().Scenes().AllScenes())
        for (Node* r : s->Roots()) {
            if (!includeInactive && !r->ActiveInHierarchy()) continue;
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : Engine::Get().Scenes().AllScenes())
        for (Node* r : s->Roots()) {
            if (!includeInactive && !r->ActiveInHierarchy()) continue;
            auto v = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), v.begin(), v.end());
        }
    return out;
}

}  // namespace engine
