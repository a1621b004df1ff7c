/*
 * Runs coroutines as scheduler entries, stepped from one wait to the next. A co_await inside a
 * routine reaches an await_transform overload, which records the wait in the promise; each Pass
 * asks Ready about that record and steps what is due. Launch runs a new routine to its first wait
 * at once, and Finish destroys the frame, stops an awaited child and wakes the parent. Sweep frees
 * finished entries outside passes, so ids, not pointers, are what outlast a call that may run
 * routine code.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// ---- Routine and its promise ------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();  // never started
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows only to read the message. Nothing leaves this function, so the coroutine goes
        // on to its final suspend, where Step sees done() and ends it like a normal return.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed");
    }
}

using Kind = RoutineWait::Kind;

Routine::Awaiter Routine::promise_type::await_transform(WaitFrame) {
    wait = {};
    wait.kind = Kind::Frame;
    wait.frame = Time::FrameCount();
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitEndOfFrame) {
    wait = {};
    // No frame is stored, so a wait begun during updates ends at this frame's end-of-frame pass.
    // One begun in that pass holds until the next, as Pass visits each id once.
    wait.kind = Kind::EndOfFrame;
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds w) {
    wait = {};
    wait.kind = Kind::Seconds;
    // With Now() at 2.0 in frame 10, WaitSeconds{0.5f} stores until 2.5 and frame 10; the first
    // pass after frame 10 that sees 2.5 or more resumes it.
    wait.until = Time::Now() + w.seconds;
    wait.frame = Time::FrameCount();
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    wait = {};
    wait.kind = Kind::RealSeconds;
    wait.until = Time::RealtimeSinceStartup() + w.seconds;
    wait.frame = Time::FrameCount();
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    if (!w.condition) return {true};
    return AwaitCondition(std::move(w.condition));
}

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    if (!w.condition) return {true};
    return AwaitCondition([c = std::move(w.condition)] { return !c(); });
}

Routine::Awaiter Routine::promise_type::AwaitCondition(std::function<bool()> cond) {
    wait = {};
    wait.kind = Kind::Condition;
    wait.condition = std::move(cond);
    wait.frame = Time::FrameCount();
    return {false};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine child) {
    wait = {};
    if (!scheduler || !child.Valid()) return {true};
    // The child runs to its first wait inside this call. If it ends there, StartChild gives 0 and
    // the parent carries on without suspending.
    uint64_t cid = scheduler->StartChild(id, std::move(child));
    if (cid == 0) return {true};
    wait.kind = Kind::Child;
    wait.child = cid;
    return {false};
}

bool RoutineHandle::IsRunning() const {
    Engine* e = Engine::Current();
    return e && id_ != 0 && e->Routines().IsRunning(id_);
}

// ---- Scheduler --------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->h) e->h.destroy();
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    uint64_t id = Launch(owner, owner, std::move(routine), std::move(name), 0);
    return RoutineHandle(id);
}

uint64_t RoutineScheduler::StartChild(uint64_t parentId, Routine child) {
    Entry* parent = Find(parentId);
    if (!parent) return 0;
    uint64_t id = Launch(parent->owner, parent->ownerKey, std::move(child), {}, parentId);
    // Looked up again because a child that ended in its first step may already be swept.
    // parent->child is set only afterwards, so such a child cannot step the parent, which is still
    // inside its co_await.
    Entry* e = Find(id);
    if (!e || e->finished) return 0;
    parent->child = id;
    return id;
}

uint64_t RoutineScheduler::Launch(const Handle<Behaviour>& owner, const Behaviour* key,
                                  Routine routine, std::string name, uint64_t parent) {
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = nextId_++;
    e.owner = owner;
    // Only compared, never dereferenced, so an owner's entries can still be matched once its
    // handle reads as null.
    e.ownerKey = key;
    e.h = routine.Release();
    e.name = std::move(name);
    e.parent = parent;
    // Both are needed before Step, as a co_await on a child in the first stretch reads them.
    e.h.promise().scheduler = this;
    e.h.promise().id = e.id;
    byId_[e.id] = &e;
    entries_.push_back(std::move(entry));
    // Copied because Step may finish the routine and sweep e away.
    uint64_t id = e.id;
    Step(e);  // runs to the first wait, like a call
    return id;
}

void RoutineScheduler::Step(Entry& e) {
    e.running = true;
    e.h.resume();
    e.running = false;
    if (e.finished) {  // stopped from inside its own body
        Finish(e);
        return;
    }
    if (e.h.done()) {
        e.finished = true;
        Finish(e);
    }
}

void RoutineScheduler::Finish(Entry& e) {
    // The frame is destroyed here, outside its own execution.
    if (e.running) return;
    if (e.h) {
        e.h.destroy();
        e.h = {};
    }
    // Read before stopping the child: its finish may sweep this entry away.
    const uint64_t child = e.child;
    const uint64_t parentId = e.parent;
    const uint64_t myId = e.id;
    e.child = 0;
    e.parent = 0;
    // This entry is already marked finished, so the child's own Finish will not step it.
    if (child) Stop(child);
    if (passDepth_ == 0) Sweep();
    // A finished child wakes its parent at once, as a call would return.
    if (parentId) {
        Entry* p = Find(parentId);
        // Also reached when the child was stopped from outside: the parent resumes instead of
        // waiting for good.
        if (p && !p->finished && p->child == myId) {
            p->child = 0;
            p->h.promise().wait = {};
            if (!p->running) Step(*p);
        }
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    Entry* e = Find(id);
    if (!e || e->finished) return;
    e->finished = true;
    if (!e->running) Finish(*e);
    // else: Step() finishes it once its body suspends
}

void RoutineScheduler::StopNamed(const Behaviour* owner, std::string_view name) {
    // Ids are gathered first because Stop can sweep entries_ or step other routines during the
    // loop. Children carry no name; parent == 0 keeps an empty name from matching them.
    std::vector<uint64_t> ids;
    for (auto& e : entries_)
        if (!e->finished && e->ownerKey == owner && e->parent == 0 && e->name == name)
            ids.push_back(e->id);
    for (uint64_t id : ids) Stop(id);
}

void RoutineScheduler::StopNamedPrefix(const Behaviour* owner, std::string_view prefix) {
    std::vector<uint64_t> ids;
    for (auto& e : entries_)
        if (!e->finished && e->ownerKey == owner && e->parent == 0 && e->name.starts_with(prefix))
            ids.push_back(e->id);
    for (uint64_t id : ids) Stop(id);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    // Entries keep start order, so a parent is stopped before its child. The other way round,
    // stopping the child would step the parent once more.
    std::vector<uint64_t> ids;
    for (auto& e : entries_)
        if (!e->finished && e->ownerKey == owner) ids.push_back(e->id);
    for (uint64_t id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    Entry* e = Find(id);
    return e && !e->finished;
}

bool RoutineScheduler::HasNamed(const Behaviour* owner, std::string_view name) const {
    for (auto& e : entries_)
        if (!e->finished && e->ownerKey == owner && e->name == name) return true;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e->finished ? 0 : 1;
    return n;
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
    const RoutineWait& w = e.h.promise().wait;
    if (endOfFrame) return w.kind == Kind::EndOfFrame;
    switch (w.kind) {
        case Kind::None:
            return true;
        case Kind::Frame:
            return Time::FrameCount() > w.frame;
        // A wait always lasts into a later frame, even a wait of 0 s.
        case Kind::Seconds:
            return Time::FrameCount() > w.frame && Time::Now() >= w.until - 1e-9;
        case Kind::RealSeconds:
            return Time::FrameCount() > w.frame && Time::RealtimeSinceStartup() >= w.until - 1e-9;
        case Kind::Condition:
            // Checked from the frame after the wait began, like a frame wait.
            if (Time::FrameCount() <= w.frame) return false;
            try {
                return w.condition();
            } catch (...) {
                // A throwing condition counts as met, so the routine resumes and the pass goes on
                // to the other entries.
                Log::Error("routine wait condition failed");
                return true;
            }
        case Kind::EndOfFrame:
        case Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Pass(bool endOfFrame) {
    // Routines started during the pass ran to their first wait already and
    // are checked from the next pass on. One id list per nesting depth, kept
    // between frames so a pass allocates nothing once warm; a nested pass may
    // grow passIds_, so the list is reached by index, never by reference.
    const size_t depth = static_cast<size_t>(passDepth_);
    if (passIds_.size() <= depth) passIds_.resize(depth + 1);
    passIds_[depth].clear();
    for (auto& e : entries_)
        if (!e->finished) passIds_[depth].push_back(e->id);
    // Holds off Sweep, so an Entry stays allocated while Step and Finish use it, even if it ends
    // on the way.
    ++passDepth_;
    for (size_t i = 0; i < passIds_[depth].size(); ++i) {
        uint64_t id = passIds_[depth][i];
        Entry* e = Find(id);
        if (!e || e->finished || e->running) continue;
        Behaviour* owner = e->owner.Get();
        // A node found inactive here ends the routine for good; reactivating it later does not
        // resume it.
        if (!owner || !owner->GetNode()->ActiveInHierarchy()) {
            Stop(id);
            continue;
        }
        if (Ready(*e, endOfFrame)) Step(*e);
    }
    --passDepth_;
    Sweep();
}

void RoutineScheduler::ResumeAfterUpdate() {
    Pass(false);
}
void RoutineScheduler::ResumeEndOfFrame() {
    Pass(true);
}

void RoutineScheduler::Sweep() {
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
        // Also keeps a routine stopped by its own body until Step has destroyed its frame.
        if (!e->finished || e->running || e->h) return false;
        byId_.erase(e->id);
        return true;
    });
}

}  // namespace engine
