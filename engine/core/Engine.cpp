/*
 * Runs the game frame by frame: RunFrame measures time, drains posted messages, steps behaviours,
 * routines and phase hooks, and ends with queued destroys and scene loads. Behaviours enter
 * through Awaken, which creates and enables them; DoEnable puts them on a joining list, from which
 * MergeUpdateList moves them to the update list. Disabling or destroying blanks a list slot
 * instead of erasing it, so hooks may change objects while a list is walked. Passes that run hooks
 * over collected behaviours hold handles, since a hook can destroy other objects.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {

// Hooks run guarded: an exception in one component is logged and never
// escapes the frame loop.
template <class F>
void Guarded(Behaviour* b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of \"" + b->GetNode()->Name() + "\" failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of \"" + b->GetNode()->Name() + "\" failed");
    }
}

constexpr int kMaxFixedStepsPerFrame = 50;

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    if (current_) {
        Log::Error("a second engine was created while one runs");
        std::abort();
    }
    current_ = this;
    if (!clock_) clock_ = std::make_unique<SteadyClock>();
    clockStart_ = clockLast_ = clock_->Now();
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    scenes_->DestroyAll();
    pendingDestroy_.clear();
    // Services go in reverse order of creation; they may still look at the engine.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    hooks_.clear();
    routines_.reset();
    scenes_.reset();
    dispatcher_.Drain();
    // Cleared last: destructors and drained messages above may still call Get, which aborts
    // without an engine.
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *current_;
}

Engine* Engine::Current() {
    return current_;
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> fn) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemovePhaseHook(int id) {
    // Blanked, not erased, so a hook can remove itself or another while RunHooks walks the list by
    // index.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(Phase phase) {
    // Fixed up front: hooks added during this pass wait for the next run of their phase.
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // the hook may add hooks
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("engine hook failed: ") + e.what());
        }
    }
    std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

// ---- frame ----------------------------------------------------------------------

void Engine::RunFrame() {
    TimeState& t = time_;
    double now = clock_->Now();
    // A clock set backwards counts as no time passed rather than a negative delta.
    double real = std::max(0.0, now - clockLast_);
    clockLast_ = now;
    double unscaled = real;
    // Limits the game time a long stall can add; realtimeSinceStartup still follows the clock in
    // full.
    if (t.maximumDeltaTime > 0 && unscaled > t.maximumDeltaTime) unscaled = t.maximumDeltaTime;
    t.frameCount++;
    t.realtimeSinceStartup = now - clockStart_;
    t.unscaledDeltaTime = static_cast<float>(unscaled);
    t.unscaledTime += unscaled;
    t.deltaTime = static_cast<float>(unscaled * t.timeScale);
    t.time += unscaled * t.timeScale;

    RunHooks(Phase::FrameStart);
    dispatcher_.Drain();
    // Comes after the drain, so behaviours enabled by posted messages join and start in this
    // frame. Those enabled from here on stay in the joining list until the next one.
    MergeUpdateList();
    RunStarts();

    // Fixed steps follow scaled time; their unscaled clock runs on at time scale
    // 0 so that readers of it (the game clock) never stall during an ad.
    fixedUnscaledAccum_ += unscaled;
    // With a fixed step of 0.02 and empty accumulators, a 0.05 second frame advances this clock by
    // two steps and leaves 0.01. The small tolerance keeps rounding from delaying a step that is
    // due. There is no step cap here, so fixedDeltaTime must be positive.
    while (fixedUnscaledAccum_ >= t.fixedDeltaTime - 1e-9) {
        fixedUnscaledAccum_ -= t.fixedDeltaTime;
        t.fixedUnscaledTime += t.fixedDeltaTime;
    }
    // At time scale 0.5 the same 0.05 second frame adds 0.025, which gives one step and leaves
    // 0.005.
    fixedAccum_ += unscaled * t.timeScale;
    int steps = 0;
    while (fixedAccum_ >= t.fixedDeltaTime - 1e-9 && steps < kMaxFixedStepsPerFrame) {
        fixedAccum_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        ++steps;
        t.inFixedStep = true;
        // Hooks blank slots but do not shift or grow this list, so the index stays valid; new
        // behaviours go to the joining list.
        for (size_t i = 0; i < updating_.size(); ++i) {
            Behaviour* b = updating_[i];
            if (b && b->started_) Guarded(b, "OnFixedUpdate", [b] { b->OnFixedUpdate(); });
        }
        RunHooks(Phase::Fixed);
        t.inFixedStep = false;
    }
    // Reaching the cap drops the backlog, so a slow frame does not burden the next one with its
    // debt. At a step of 0.02 the cap covers one second of scaled time.
    if (steps == kMaxFixedStepsPerFrame) fixedAccum_ = 0;

    for (size_t i = 0; i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (b && b->started_) Guarded(b, "OnUpdate", [b] { b->OnUpdate(); });
    }
    routines_->ResumeAfterUpdate();
    RunHooks(Phase::AfterUpdate);
    for (size_t i = 0; i < updating_.size(); ++i) {
        Behaviour* b = updating_[i];
        if (b && b->started_) Guarded(b, "OnLateUpdate", [b] { b->OnLateUpdate(); });
    }
    RunHooks(Phase::Render);
    routines_->ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Objects live through every update and render phase of the frame in which their destruction
    // was requested.
    ProcessDestroys();
    scenes_->ProcessLoads();
}

void Engine::MergeUpdateList() {
    if (holes_ > 0) {
        // Removing the blanks moves later behaviours down, so each stored slot must be rewritten
        // before anything can be disabled through it.
        std::erase(updating_, nullptr);
        holes_ = 0;
        for (size_t i = 0; i < updating_.size(); ++i)
            updating_[i]->updateSlot_ = static_cast<int32_t>(i);
    }
    for (Behaviour* b : joining_) {
        if (!b) continue;
        b->pendingUpdate_ = false;
        b->updateSlot_ = static_cast<int32_t>(updating_.size());
        updating_.push_back(b);
    }
    joining_.clear();
}

void Engine::RunStarts() {
    // Starts queued by other starts wait for the next frame.
    std::vector<Handle<Behaviour>> batch;
    batch.swap(startQueue_);
    for (auto& h : batch) {
        Behaviour* b = h.Get();
        if (!b) continue;
        // Cleared even when the start is skipped below, so a behaviour disabled before its start
        // is queued again by its next DoEnable.
        b->inStartQueue_ = false;
        if (b->started_ || !b->enabledState_) continue;
        // Set before the hook, so an OnStart that turns its component off and on does not queue a
        // second start.
        b->started_ = true;
        Guarded(b, "OnStart", [b] { b->OnStart(); });
    }
}

// ---- lifecycle ------------------------------------------------------------------

void Engine::Awaken(Behaviour* b) {
    // OnCreate may destroy its own component; the handle shows that before the pointer is used
    // again.
    Handle<Behaviour> h(b);
    if (!b->created_) {
        // Set first, so a nested Awaken caused by the hook cannot run OnCreate twice.
        b->created_ = true;
        ComponentRegistry::FindParts(*b);
        Guarded(b, "OnCreate", [b] { b->OnCreate(); });
        if (!h) return;
    }
    // Checked after OnCreate because the hook may have changed it all: turning the component off
    // there means OnEnable does not run, and enabledState_ prevents a second enable if the hook
    // already caused one.
    if (b->enabled_ && !b->enabledState_ && !b->IsDestroying() &&
        b->GetNode()->ActiveInHierarchy() && !b->GetNode()->IsDestroying())
        DoEnable(b);
}

void Engine::DoEnable(Behaviour* b) {
    // All bookkeeping is finished before OnEnable runs, so a hook that disables its own component
    // finds a valid slot to blank.
    b->enabledState_ = true;
    b->pendingUpdate_ = true;
    // updateSlot_ indexes joining_ while pendingUpdate_ is true and updating_ after the merge; -1
    // means neither list.
    b->updateSlot_ = static_cast<int32_t>(joining_.size());
    joining_.push_back(b);
    if (!b->started_ && !b->inStartQueue_) {
        b->inStartQueue_ = true;
        startQueue_.emplace_back(b);
    }
    Guarded(b, "OnEnable", [b] { b->OnEnable(); });
}

void Engine::DoDisable(Behaviour* b) {
    b->enabledState_ = false;
    if (b->pendingUpdate_) {
        // Not counted in holes_, as the merge skips blanks in this list and then clears it.
        joining_[b->updateSlot_] = nullptr;
        b->pendingUpdate_ = false;
    } else if (b->updateSlot_ >= 0) {
        updating_[b->updateSlot_] = nullptr;
        ++holes_;
    }
    b->updateSlot_ = -1;
    Guarded(b, "OnDisable", [b] { b->OnDisable(); });
}

void Engine::BehaviourGone(Behaviour* b) {
    // Safety net for components freed without the destroy path.
    if (b->pendingUpdate_) {
        // Called from the Behaviour destructor, when the subclass part is already gone, so no
        // hooks run. After a normal disable the slot is -1 and neither branch applies.
        joining_[b->updateSlot_] = nullptr;
    } else if (b->updateSlot_ >= 0) {
        updating_[b->updateSlot_] = nullptr;
        ++holes_;
    }
    b->updateSlot_ = -1;
    b->pendingUpdate_ = false;
    // The scheduler may already be reset when components are freed late in the engine's
    // destruction.
    if (routines_) routines_->StopAll(b);
}

void Engine::ComponentAttached(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    // While hold_ is above zero, attaching or activating wakes nothing; those behaviours stay
    // uncreated until a later Awaken, such as the one in RunCreationPass.
    if (!b || hold_ > 0) return;
    Node* n = c->GetNode();
    if (n->ActiveInHierarchy() && !n->IsDestroying()) Awaken(b);
}

void Engine::BehaviourEnabledChanged(Behaviour* b) {
    // A behaviour not yet created needs nothing here, as Awaken reads the enabled flag itself.
    if (hold_ > 0 || !b->created_ || b->IsDestroying()) return;
    if (b->enabled_) {
        if (!b->enabledState_ && b->GetNode()->ActiveInHierarchy()) DoEnable(b);
    } else if (b->enabledState_) {
        DoDisable(b);
    }
}

namespace {
// A copy of the list as handles, because hooks may add or remove components of the node while the
// caller loops.
std::vector<Handle<Behaviour>> BehavioursOf(Node* n) {
    std::vector<Handle<Behaviour>> out;
    for (auto& c : n->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    return out;
}
}  // namespace

void Engine::NodeActivated(Node* n) {
    if (hold_ > 0) return;
    for (auto& h : BehavioursOf(n)) {
        Behaviour* b = h.Get();
        if (!b || b->IsDestroying()) continue;
        if (!n->ActiveInHierarchy()) return;  // a hook turned it off again
        Awaken(b);
    }
}

void Engine::NodeDeactivated(Node* n) {
    for (auto& h : BehavioursOf(n)) {
        Behaviour* b = h.Get();
        if (!b) continue;
        // Routines stop for disabled behaviours too, since disabling alone leaves them running.
        routines_->StopAll(b);
        if (b->enabledState_) DoDisable(b);
    }
}

// Collects the behaviours on active nodes first, then wakes them in creation order. Each gets
// OnCreate and OnEnable back to back before the next one is woken; OnStart is left to RunStarts.
void Engine::RunCreationPass(const std::vector<Node*>& roots) {
    struct Item {
        Handle<Behaviour> b;
        int order;
    };
    std::vector<Item> items;
    for (Node* r : roots) {
        r->Visit([&](Node* n) {
            if (!n->ActiveInHierarchy()) return true;
            for (auto& c : n->Components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                    items.push_back({b, b->CreationOrder()});
            return true;
        });
    }
    // Must be stable to keep visiting order within one value: orders 5, 0, 5, -1 become -1, 0, 5,
    // 5 with the two fives in their original order.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (auto& it : items) {
        Behaviour* b = it.b.Get();
        // An earlier hook in this pass may have destroyed the behaviour or turned its node off.
        if (!b || b->IsDestroying() || !b->GetNode()->ActiveInHierarchy()) continue;
        Awaken(b);
    }
}

// ---- application events -----------------------------------------------------------

void Engine::SendApplicationPause(bool paused) {
    if (!shutDown_) NotifyPause(paused);
}

void Engine::SendApplicationQuit() {
    if (!shutDown_) NotifyQuit();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set first: a hook that asks for the end again, or sends an event of
    // its own, sends nothing more.
    shutDown_ = true;
    // A phone pauses an application before it ends it; one already paused
    // (sent to the background first) has had its pause.
    if (!applicationPaused_) NotifyPause(true);
    // Receivers are collected again, so a behaviour that a pause hook disabled gets no quit event.
    NotifyQuit();
}

std::vector<Handle<Behaviour>> Engine::ApplicationReceivers() const {
    // As handles: a hook may destroy other behaviours.
    std::vector<Handle<Behaviour>> targets;
    // Both lists hold enabled behaviours only; joining_ adds those enabled since the last merge.
    for (const auto* list : {&updating_, &joining_})
        for (Behaviour* b : *list)
            if (b) targets.emplace_back(b);
    return targets;
}

void Engine::NotifyPause(bool paused) {
    applicationPaused_ = paused;
    for (auto& h : ApplicationReceivers())
        if (Behaviour* b = h.Get())
            Guarded(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    for (auto& h : ApplicationReceivers())
        if (Behaviour* b = h.Get())
            Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
}

// ---- destruction --------------------------------------------------------------------

void Engine::Destroy(Object* obj, float delay) {
    if (!obj) return;
    // Negative delays count as zero. Asked at time 10 with delay 0.5, the object goes at the end
    // of the first frame whose time reaches 10.5.
    pendingDestroy_.push_back({Handle<Object>(obj), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* n = dynamic_cast<Node*>(obj)) {
        DestroyNodeNow(n);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else {
        Log::Error("only nodes and components can be destroyed");
    }
}

void Engine::DestroyNodeNow(Node* n) {
    if (n->destroying_) return;
    std::vector<Handle<Node>> nodes;
    n->Visit([&](Node* x) {
        // Marks the whole subtree before any hook, so a hook that destroys one of these nodes
        // again returns at once.
        x->destroying_ = true;
        nodes.emplace_back(x);
        return true;
    });
    // Disable hooks for everything that was active, then destroy hooks.
    for (auto& h : nodes) {
        Node* x = h.Get();
        if (!x) continue;
        // Read before the flag is cleared, as it decides whether OnDisable is due.
        bool wasActive = x->activeInHierarchy_;
        x->activeInHierarchy_ = false;
        for (auto& bh : BehavioursOf(x)) {
            Behaviour* b = bh.Get();
            if (!b) continue;
            routines_->StopAll(b);
            if (wasActive && b->enabledState_) DoDisable(b);
        }
    }
    // A separate pass, so every OnDisable in the subtree has run before the first OnDestroy.
    for (auto& h : nodes) {
        Node* x = h.Get();
        if (!x) continue;
        for (auto& bh : BehavioursOf(x)) {
            Behaviour* b = bh.Get();
            if (!b) continue;
            b->destroying_ = true;
            routines_->StopAll(b);
            if (b->created_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
        for (auto& c : x->components_) c->destroying_ = true;
    }
    if (Node* alive = Handle<Node>(n).Get()) {
        std::unique_ptr<Node> owned = alive->DetachFromOwner();
        owned.reset();
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    Node* n = c->node_;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Handle<Behaviour> h(b);
        routines_->StopAll(b);
        if (b->enabledState_) DoDisable(b);
        // destroying_ is not set until after OnDisable, so that hook can destroy the component
        // through a nested call; nothing is left to do then.
        if (!h) return;
        b->destroying_ = true;
        if (b->created_) Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        if (!h) return;
    }
    c->destroying_ = true;
    auto& v = n->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        // Taken out before the erase, so the destructor runs at the end of this block, when the
        // node's list no longer holds the component.
        std::unique_ptr<Component> owned = std::move(*it);
        v.erase(it);
    }
}

void Engine::ProcessDestroys() {
    // Destroy hooks may destroy more; those due now go in the same pass.
    for (int round = 0; round < 16 && !pendingDestroy_.empty(); ++round) {
        std::vector<PendingDestroy> batch;
        batch.swap(pendingDestroy_);
        std::vector<PendingDestroy> later;
        for (auto& p : batch) {
            if (p.at > time_.time + 1e-9) {
                later.push_back(p);
                continue;
            }
            if (Object* o = p.obj.Get()) DestroyImmediate(o);
        }
        // Read before the postponed entries go back, since they alone must not cause another
        // round. Whatever is still due after 16 rounds waits for the next frame.
        bool more = !pendingDestroy_.empty();
        for (auto& p : later) pendingDestroy_.push_back(p);
        if (!more) break;
    }
}

void Engine::MarkPersistent(Node* node) {
    if (!node) return;
    Node* root = node->Root();
    if (root != node)
        Log::Warning("only root objects survive loads; marking the root of \"" + node->Name() +
                     "\"");
    Scene* p = scenes_->PersistentScene();
    if (root->scene_ == p) return;
    // Ownership passes through `self`, so the node stays alive between leaving its old owner and
    // joining the persistent scene.
    std::unique_ptr<Node> self = root->DetachFromOwner();
    root->AdoptInto(nullptr, p, std::move(self));
}

}  // namespace engine
