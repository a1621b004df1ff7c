/*
 * Connects a component's enabled flag, routines and timed calls to the engine. Flag changes are
 * reported to Engine, which runs the hooks, while routines live in the scheduler with this
 * component as owner. Repeating calls are ordinary routines under a prefixed name, so they stop
 * with the others.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
    // Current gives null when no engine runs, where Get would abort.
    if (Engine* e = Engine::Current()) e->BehaviourGone(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (Engine* e = Engine::Current()) e->BehaviourEnabledChanged(this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && GetNode() && GetNode()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
    if (!GetNode()->ActiveInHierarchy() || IsDestroying()) {
        Log::Warning("routine not started: object \"" + GetNode()->Name() + "\" is inactive");
        return {};
    }
    return Engine::Get().Routines().Start(this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (handle) Engine::Get().Routines().Stop(handle.Id());
}

void Behaviour::StopRoutine(std::string_view name) {
    Engine::Get().Routines().StopNamed(this, name);
}

void Behaviour::StopAllRoutines() {
    Engine::Get().Routines().StopAll(this);
}

namespace {

// Keeps invoke names apart from plain routine names, so StopRoutine("x") leaves an invoke named
// "x" running.
constexpr std::string_view kInvokePrefix = "\x01invoke:";

std::string InvokeName(std::string_view name) {
    std::string n(kInvokePrefix);
    n += name;
    return n;
}

// The parameters are taken by value because the coroutine outlives the call that made it. With
// delay 2 and rate 0.5, `fn` runs at about 2, 2.5 and 3 seconds.
Routine RepeatCall(std::function<void()> fn, float delay, float rate) {
    if (delay > 0) co_await WaitSeconds{delay};
    while (true) {
        fn();
        if (rate <= 0) co_return;
        co_await WaitSeconds{rate};
    }
}

}  // namespace

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float rate) {
    if (!fn) return;
    StartRoutine(RepeatCall(std::move(fn), delay, rate), InvokeName(name));
}

void Behaviour::CancelInvoke(std::string_view name) {
    StopRoutine(InvokeName(name));
}

void Behaviour::CancelInvoke() {
    // Only the invokes: other routines of the component keep running.
    auto& r = Engine::Get().Routines();
    r.StopNamedPrefix(this, kInvokePrefix);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return Engine::Get().Routines().HasNamed(this, InvokeName(name));
}

}  // namespace engine
