#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A component with lifecycle hooks, in the engine's order:
//   OnCreate      once, when the node is first active (for a loaded scene,
//                 every creation hook runs before any OnStart);
//   OnEnable      each time it becomes active and enabled (after OnCreate);
//   OnStart       once, before its first OnUpdate, in the first frame in which
//                 it is active and enabled; a component enabled during a
//                 frame's update starts in the next frame;
//   OnFixedUpdate, OnUpdate, OnLateUpdate   every fixed step / frame;
//   OnDisable     each time it stops being active and enabled;
//   OnDestroy     once, when destroyed, if OnCreate ran.
// Subclasses that extend a hook call the base version as the design says.
class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Node active in the hierarchy and this component enabled.
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

    // Creation hooks of a scene that is loaded run in ascending order of this
    // value, file order within one value.
    virtual int CreationOrder() const { return 0; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Routines owned by this component. They stop when the node is
    // deactivated or destroyed (disabling the component alone does not stop
    // them). Starting runs the routine at once up to its first wait; on an
    // inactive node nothing starts and an empty handle is returned.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Repeats a call: first after `delay` seconds of game time, then every
    // `rate` seconds (0 means once). Named so it can be cancelled by name.
    void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

private:
    friend class Engine;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool inStartQueue_ = false;
    int32_t updateSlot_ = -1;     // index in the engine's update list
    bool pendingUpdate_ = false;  // waiting to join the update list
};

}  // namespace engine
