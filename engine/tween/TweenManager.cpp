/*
 * Keeps the pool of tween records and advances them after each engine update. Update steps the
 * playing roots through Forward or Backward, which spend the time on delay and loops and write
 * values through the driver; a sequence instead shares its time among its children, which go
 * through the same two methods. Callbacks may kill or restart the tween being stepped, so a step
 * takes a Snap of generation and stamp and stops once they no longer match. KillTree marks records
 * dead and queues them, and Reclaim later empties the slots for reuse.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// As a time step it stays infinite after any finite delay or loop is taken off, so Forward or
// Backward runs right to the end or start.
constexpr float kForever = std::numeric_limits<float>::infinity();
// Float frame deltas rarely sum to a duration exactly; within this much, an
// end counts as reached (60 frames of 1/60 s finish a 1 s tween).
constexpr float kSlack = 1e-5f;

// Generations are unique across managers, so a handle kept from an earlier
// engine never matches a record of a later one.
uint32_t NextGen() {
    static uint32_t gen = 0;
    if (++gen == 0) ++gen;
    return gen;
}

// Runs a driver or user callback and logs what it throws, so one failing tween does not stop the
// others from being stepped.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed");
    }
}

float NonNegative(float v) {
    return v > 0 ? v : 0;
}  // NaN reads as 0

}  // namespace

TweenManager* TweenManager::instance_ = nullptr;

TweenManager::TweenManager() {
    engine_ = Engine::Current();
    instance_ = this;
    if (engine_)
        hook_ = engine_->AddPhaseHook(Engine::Phase::AfterUpdate, [this] {
            const TimeState& t = engine_->TimeData();
            Update(t.deltaTime, t.unscaledDeltaTime);
        });
}

TweenManager::~TweenManager() {
    // Handles held by callbacks being destroyed below must find nothing.
    if (instance_ == this) instance_ = nullptr;
    if (engine_) engine_->RemovePhaseHook(hook_);
    ++depth_;
}

TweenManager* TweenManager::Get() {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("tweens need a running engine");
        return nullptr;
    }
    if (instance_ && instance_->engine_ == e) return instance_;
    return &e->Service<TweenManager>();
}

TweenManager* TweenManager::Existing() {
    Engine* e = Engine::Current();
    return instance_ && e && instance_->engine_ == e ? instance_ : nullptr;
}

TweenManager::Record* TweenManager::Resolve(TweenId id) {
    TweenManager* m = Existing();
    // The index is checked because an id from another manager may lie beyond this pool.
    if (!m || id.gen == 0 || id.index >= m->records_.size()) return nullptr;
    Record& r = m->records_[id.index];
    if (r.gen != id.gen || (r.state != State::Root && r.state != State::Nested)) return nullptr;
    return &r;
}

TweenManager::Record* TweenManager::ResolveRoot(TweenId id, const char* what) {
    Record* r = Resolve(id);
    if (r && r->state == State::Nested) {
        Log::Warning(std::string(what) +
                     " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return r;
}

// ---- creation -------------------------------------------------------------------

uint32_t TweenManager::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        // Methods here hold Record references across callbacks that may create tweens, so growing
        // the pool must not move existing records.
        records_.emplace_back();
    }
    Record& r = records_[index];
    r.gen = NextGen();
    r.state = State::Root;
    active_.push_back({index, r.gen});
    return index;
}

Tween TweenManager::Create(std::unique_ptr<TweenDriver> driver, float duration) {
    uint32_t index = Allocate();
    Record& r = records_[index];
    r.driver = std::move(driver);
    r.duration = NonNegative(duration);
    return Tween(TweenId{index, r.gen});
}

Sequence TweenManager::CreateSequence() {
    uint32_t index = Allocate();
    Record& r = records_[index];
    r.isSequence = true;
    return Sequence(TweenId{index, r.gen});
}

// Places a child tween, or a callback if fn is set, on the timeline and takes the child over from
// its own update. Refused items leave the sequence unchanged, and an inactive child is dropped
// without a warning.
void TweenManager::AddItem(TweenId seq, Place place, float at, TweenId child,
                           std::function<void()> fn) {
    Record* s = Resolve(seq);
    if (!s) return;
    if (!s->isSequence) {
        Log::Warning("only a sequence takes items");
        return;
    }
    if (s->started || s->state == State::Nested) {
        Log::Warning("a sequence takes no items once started or placed in another sequence");
        return;
    }
    float pos = place == Place::End ? s->duration : place == Place::Join ? s->lastInsert : at;
    Item item;
    item.at = NonNegative(pos);
    if (fn) {
        item.callback = std::move(fn);
    } else {
        Record* c = Resolve(child);
        if (!c) return;
        // Both sides are roots and differ, so no sequence can end up inside itself.
        if (c == s || c->state != State::Root || c->started) {
            Log::Warning("only a fresh tween can be placed in a sequence");
            return;
        }
        // A count of -1 would turn the span below into delay minus duration.
        if (c->loops < 0) {
            Log::Warning("endless loops inside a sequence run once");
            c->loops = 1;
        }
        if (c->speedBased) {
            Log::Warning("speed-based tweens inside a sequence use their value as seconds");
            c->speedBased = false;
        }
        c->state = State::Nested;
        c->parent = seq.index;
        c->playing = true;
        c->backwards = false;
        ++stale_;
        item.child = child.index;
        // The delay belongs to the window: 0.5 s of delay and 2 loops of 1 s span 2.5 s.
        item.span = c->delay + c->duration * static_cast<float>(c->loops);
        s->lastInsert = item.at;
    }
    // Items stay sorted by time, and upper_bound puts equal times in the order they were added.
    auto it = std::upper_bound(s->items.begin(), s->items.end(), item.at,
                               [](float v, const Item& x) { return v < x.at; });
    // An item inside the timeline leaves its length alone: with a length of 2, a span of 1 placed
    // at 0.5 keeps 2, at 1.5 gives 2.5.
    s->duration = std::max(s->duration, item.at + item.span);
    s->items.insert(it, std::move(item));
}

// An interval is no item: it lengthens the sequence, and when prepended shifts what is already
// there. Prepending 0.5 moves items at 0 and 1 to 0.5 and 1.5, and lastInsert moves along so that
// Join still matches.
void TweenManager::AddInterval(TweenId seq, float seconds, bool prepend) {
    Record* s = Resolve(seq);
    if (!s || !s->isSequence) return;
    if (s->started || s->state == State::Nested) {
        Log::Warning("a sequence takes no items once started or placed in another sequence");
        return;
    }
    seconds = NonNegative(seconds);
    if (prepend) {
        for (Item& it : s->items) it.at += seconds;
        s->lastInsert += seconds;
    }
    s->duration += seconds;
}

void TweenManager::SetCallback(Record& r, TweenEvent e, std::function<void()> fn) {
    auto& slot = r.callbacks[static_cast<size_t>(e)];
    // The old callback may be the one running now; keep it alive until safe.
    if (depth_ > 0 && slot) retired_.push_back(std::move(slot));
    slot = std::move(fn);
}

// ---- stepping -------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    Scope scope(*this);
    // Tweens created during this update are appended and wait for the next one.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        const Entry e = active_[i];
        Record& r = records_[e.index];
        // Passes over tweens killed, or placed in a sequence, since the entry was made.
        if (r.gen != e.gen || r.state != State::Root) continue;
        if (!TargetAlive(e.index)) {
            KillTree(e.index, false);  // paused ones too, so none lingers
            continue;
        }
        if (!r.playing) continue;
        const float dt = r.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (!(dt > 0)) continue;  // a time scale of 0 freezes scaled tweens
        StepRoot(e.index, dt);
    }
    if (stale_ > 0) compactDue_ = true;
}

void TweenManager::StepRoot(uint32_t index, float dt) {
    if (records_[index].backwards)
        Backward(index, dt);
    else
        Forward(index, dt);
}

void TweenManager::Startup(Record& r) {
    r.started = true;
    if (r.driver) Guarded("tween start", [&] { r.driver->Start(r.relative); });
    if (r.speedBased) {
        // Until now the duration held the speed.
        const float speed = r.duration;
        // Distance is valid only after Start: 10 units at speed 4 take 2.5 s, and a speed of 0
        // gives a duration of 0.
        const float distance = r.driver ? r.driver->Distance() : 0;
        r.duration = speed > 0 ? NonNegative(distance / speed) : 0;
        r.speedBased = false;
    }
    r.seqTime = 0;
    // Lets callbacks placed at time 0 run in the first pass.
    r.seqFresh = true;
}

// Moves a tween forward by dt through its delay and loops. Returns the time
// left over once it completes (0 while it runs).
float TweenManager::Forward(uint32_t index, float dt) {
    Record& r = records_[index];
    if (r.complete) return dt;
    // Kills change gen, while Restart, Complete and PlayBackwards change stamp; either way the
    // checks below end this step.
    const Snap s{r.gen, r.stamp};
    if (r.delayElapsed < r.delay) {
        const float need = r.delay - r.delayElapsed;
        // With 0.1 s of delay left, a step of 0.3 s ends the delay and gives 0.2 s to the first
        // loop.
        if (dt < need - kSlack) {
            r.delayElapsed += dt;
            return 0;
        }
        dt = NonNegative(dt - need);
        r.delayElapsed = r.delay;
    }
    if (!r.started) {
        // The driver's Start may use the target, so it must be alive; a dead one ends the whole
        // tree, sequence included.
        if (!TargetAlive(index)) {
            KillTree(RootOf(index), false);
            return 0;
        }
        Startup(r);
        if (!Fire(index, s, TweenEvent::Start)) return 0;
    }
    // Each turn ends one loop or uses up dt. With 3 loops of 1 s, position 0.75 and dt 1.5, the
    // first loop takes 0.25, the second 1, and 0.25 goes into the third.
    for (;;) {
        const float space = r.duration - r.position;
        if (dt < space - kSlack) {
            r.position += dt;
            if (!Render(index, s, r.position / r.duration, r.position)) return 0;
            Fire(index, s, TweenEvent::Update);
            return 0;
        }
        dt = NonNegative(dt - space);
        r.position = r.duration;
        // Renders the exact end even if dt overshoots, so no loop stops short of its last value.
        if (!Render(index, s, 1, r.duration)) return 0;
        if (r.loops >= 0 && r.loop + 1 >= r.loops) {
            // Set before the callbacks, so that a Restart from one of them clears it and, through
            // the stamp, also prevents the kill below.
            r.complete = true;
            if (r.state == State::Root) r.playing = false;
            if (!Fire(index, s, TweenEvent::Update) || !Fire(index, s, TweenEvent::Loop) ||
                !Fire(index, s, TweenEvent::Complete))
                return 0;
            if (r.state == State::Root && r.autoKill) KillTree(index, true);
            return dt;
        }
        if (!Fire(index, s, TweenEvent::Loop)) return 0;
        ++r.loop;
        r.position = 0;
        // Yoyo plays the next loop from where the children are now; other modes need them back at
        // their start.
        if (r.isSequence && r.loopMode != LoopMode::Yoyo) ResetChildren(index);
        // Endless empty loops would never use up the time: one per step.
        if (r.duration <= 0 && r.loops < 0) return 0;
    }
}

// Moves a tween back by `amount` towards its start. Returns the time left over
// at the start. A tween in a sequence also goes back through its delay.
float TweenManager::Backward(uint32_t index, float amount) {
    Record& r = records_[index];
    const bool nested = r.state == State::Nested;
    // Already at the start: a root stops, while a child hands back delay time it had waited.
    if (!r.started || (r.loop == 0 && r.position <= 0 && !r.complete)) {
        if (r.state == State::Root) r.playing = false;
        if (!nested) return amount;
        const float take = std::min(amount, r.delayElapsed);
        r.delayElapsed -= take;
        return amount - take;
    }
    const Snap s{r.gen, r.stamp};
    r.complete = false;
    for (;;) {
        if (amount < r.position - kSlack) {
            r.position -= amount;
            if (!Render(index, s, r.position / r.duration, r.position)) return 0;
            Fire(index, s, TweenEvent::Update);
            return 0;
        }
        amount = NonNegative(amount - r.position);
        r.position = 0;
        if (!Render(index, s, 0, 0)) return 0;
        if (r.loop == 0) {
            if (r.state == State::Root) r.playing = false;
            if (!Fire(index, s, TweenEvent::Update) || !Fire(index, s, TweenEvent::Rewind))
                return 0;
            if (!nested) return amount;
            const float take = std::min(amount, r.delayElapsed);
            r.delayElapsed -= take;
            return amount - take;
        }
        if (!Fire(index, s, TweenEvent::Loop)) return 0;
        // From 0.25 s into the second loop of 1 s, going back 0.5 s spends 0.25 there and lands at
        // 0.75 in the first.
        --r.loop;
        r.position = r.duration;
        // The children of a restarting sequence were reset for the loop being left, so the earlier
        // loop has to find them finished.
        if (r.isSequence && r.loopMode != LoopMode::Yoyo) FinishChildren(index);
    }
}

// t is the time fraction of the loop, pos the same in seconds (kept apart so
// that sequence times stay exact).
bool TweenManager::Render(uint32_t index, Snap s, float t, float pos) {
    if (!TargetAlive(index)) {
        KillTree(RootOf(index), false);
        return false;
    }
    Record& r = records_[index];
    // Odd loops run mirrored: 0.5 s into the second loop of a 2 s sequence is sequence time 1.5.
    const bool mirror = r.loopMode == LoopMode::Yoyo && (r.loop & 1);
    if (r.isSequence) return RenderSequence(index, s, mirror ? r.duration - pos : pos);
    ApplyDriver(r, mirror ? 1 - t : t);
    return r.gen == s.gen && r.stamp == s.stamp;
}

void TweenManager::ApplyDriver(Record& r, float t) {
    if (!r.driver) return;
    Guarded("tween update", [&] {
        const int inc = r.loopMode == LoopMode::Incremental ? r.loop : 0;
        r.driver->Apply(TweenFrame{t, r.ease.Evaluate(t), inc, &r.ease});
    });
}

// Brings every item of a sequence to sequence time `time`. Each tween gets
// exactly the time it has left in its window, so time a tween does not use
// goes on to the ones after it. The way is cut at every callback and every
// tween start and end on it, so callbacks run in time order even when one
// step spans many of them.
bool TweenManager::RenderSequence(uint32_t index, Snap s, float time) {
    Record& r = records_[index];
    float cur = r.seqTime;
    bool fresh = r.seqFresh;
    // Stored before the children run, so a reset made by a callback is not overwritten afterwards.
    r.seqTime = time;
    r.seqFresh = false;
    // No item is added once a sequence has started, so the list stays put.
    const std::vector<Item>& items = r.items;
    const bool forward = time >= cur;
    for (;;) {
        // Finds the nearest event between cur and time, which is where the next pass ends.
        float next = time;
        for (const Item& it : items) {
            if (it.child == kNone) {
                // Going forward, a callback exactly at cur ended the previous pass and has run,
                // except on the first pass after a reset.
                const bool ahead = forward ? (fresh ? cur <= it.at : cur < it.at) && it.at < next
                                           : it.at < cur && it.at > next;
                if (ahead) next = it.at;
                continue;
            }
            const Record& c = records_[it.child];
            const float end = it.at + it.span;
            if (forward) {
                if (!c.started && cur < it.at && it.at < next) next = it.at;
                if (!c.complete && cur < end && end < next) next = end;
            } else if (it.at < cur && it.at > next && LocalTime(c) > 0) {
                next = it.at;
            }
        }
        if (!SequencePass(index, s, cur, next, fresh)) return false;
        if (next == time) return true;
        cur = next;
        fresh = false;
    }
}

// One stretch of a sequence's time with no event inside it, only at its end.
bool TweenManager::SequencePass(uint32_t index, Snap s, float from, float to, bool fresh) {
    const Record& r = records_[index];
    const std::vector<Item>& items = r.items;
    auto valid = [&] { return r.gen == s.gen && r.stamp == s.stamp; };
    if (to >= from) {
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.child == kNone) {
                // Forward covers times after from up to and including to, backward those from to
                // up to but not including from, so a turn exactly on a callback does not run it
                // twice.
                const bool after = fresh ? from <= it.at : from < it.at;
                if (after && it.at <= to && !Call(index, s, it.callback)) return false;
                continue;
            }
            if (to < it.at) continue;
            // LocalTime tells what the child has already used: placed at 1 with 0.5 run, a pass to
            // 1.75 gives it 0.25.
            const Record& c = records_[it.child];
            if (c.complete) continue;
            // At or past the end of its window a child gets unlimited time, so rounding cannot
            // leave it just short.
            if (to >= it.at + it.span)
                Forward(it.child, kForever);
            else
                Forward(it.child, NonNegative(to - it.at - LocalTime(c)));
            if (!valid()) return false;
        }
    } else {
        // Runs last to first so that where tweens share a property the earliest one writes last.
        for (size_t i = items.size(); i-- > 0;) {
            const Item& it = items[i];
            if (it.child == kNone) {
                if (to <= it.at && it.at < from && !Call(index, s, it.callback)) return false;
                continue;
            }
            if (to >= it.at + it.span) continue;
            const Record& c = records_[it.child];
            if (to <= it.at) {
                Backward(it.child, kForever);
            } else {
                const float back = LocalTime(c) - (to - it.at);
                if (back > 0) Backward(it.child, back);
            }
            if (!valid()) return false;
        }
    }
    return true;
}

bool TweenManager::Fire(uint32_t index, Snap s, TweenEvent e) {
    const auto& fn = records_[index].callbacks[static_cast<size_t>(e)];
    return fn ? Call(index, s, fn) : true;
}

bool TweenManager::Call(uint32_t index, Snap s, const std::function<void()>& fn) {
    if (!fn) return true;
    // A target destroyed by an earlier callback silences the rest.
    if (!TargetAlive(index)) {
        KillTree(RootOf(index), false);
        return false;
    }
    Guarded("tween callback", fn);
    // The callback may have killed or restarted this tween, in which case the caller must stop.
    const Record& r = records_[index];
    return r.gen == s.gen && r.stamp == s.stamp;
}

float TweenManager::LocalTime(const Record& r) const {
    // Counts the delay too, so a completed child reads the full span of its item.
    return r.delayElapsed + static_cast<float>(r.loop) * r.duration + r.position;
}

// Puts a sequence's tweens back at their start without callbacks, last first
// so that the first tween's start value wins where tweens share a property.
void TweenManager::ResetChildren(uint32_t index) {
    Record& r = records_[index];
    for (size_t i = r.items.size(); i-- > 0;) {
        const uint32_t ci = r.items[i].child;
        if (ci == kNone) continue;
        Record& c = records_[ci];
        ++c.stamp;
        // Cleared before ApplyDriver, which would otherwise add the whole changes of earlier
        // incremental loops.
        c.loop = 0;
        // A child that never started has no start value to write back; started ones keep theirs
        // for the next loop.
        if (c.started) {
            if (c.isSequence)
                ResetChildren(ci);
            else if (TargetAlive(ci))
                ApplyDriver(c, 0);
        }
        c.position = 0;
        c.delayElapsed = 0;
        c.complete = false;
    }
    r.seqTime = 0;
    r.seqFresh = true;
}

// Puts a sequence's tweens at their end without callbacks (a backward step
// into the previous loop of a restarting sequence).
void TweenManager::FinishChildren(uint32_t index) {
    Record& r = records_[index];
    for (size_t i = 0; i < r.items.size(); ++i) {
        const uint32_t ci = r.items[i].child;
        if (ci == kNone) continue;
        Record& c = records_[ci];
        ++c.stamp;
        const bool alive = TargetAlive(ci);
        if (!c.started && alive) Startup(c);
        c.delayElapsed = c.delay;
        c.loop = std::max(0, c.loops - 1);
        c.position = c.duration;
        c.complete = true;
        // An even number of yoyo loops ends at the start value: with 2 loops, loop is 1 and t is
        // 0.
        if (c.isSequence)
            FinishChildren(ci);
        else if (alive)
            ApplyDriver(c, c.loopMode == LoopMode::Yoyo && (c.loop & 1) ? 0.0f : 1.0f);
    }
    r.seqTime = r.duration;
    r.seqFresh = false;
}

// Makes Snaps taken of this tween and its whole subtree out of date without touching their ids.
void TweenManager::Bump(uint32_t index) {
    Record& r = records_[index];
    ++r.stamp;
    for (const Item& it : r.items)
        if (it.child != kNone) Bump(it.child);
}

// Looks at the tween and then at each parent, so a dead target on a sequence stops its children as
// well. Nodes and components count as dead from the moment they are being destroyed, even if their
// slot still resolves.
bool TweenManager::TargetAlive(uint32_t index) const {
    for (uint32_t i = index; i != kNone; i = records_[i].parent) {
        const Record& r = records_[i];
        if (r.targetKind == TargetKind::None) continue;
        Object* o = Object::Resolve(r.targetSlot, r.targetGen);
        if (!o) return false;
        // The kind was found with a dynamic_cast when the target was set, and
        // the slot's generation guarantees it is the same object.
        if (r.targetKind == TargetKind::Node && static_cast<Node*>(o)->IsDestroying()) return false;
        if (r.targetKind == TargetKind::Component && static_cast<Component*>(o)->IsDestroying())
            return false;
    }
    return true;
}

// Searches downwards, so a sequence is found through the target of a tween nested in it.
bool TweenManager::HasTarget(uint32_t index, uint32_t slot, uint32_t gen) const {
    const Record& r = records_[index];
    if (r.targetKind != TargetKind::None && r.targetSlot == slot && r.targetGen == gen) return true;
    for (const Item& it : r.items)
        if (it.child != kNone && HasTarget(it.child, slot, gen)) return true;
    return false;
}

uint32_t TweenManager::RootOf(uint32_t index) const {
    while (records_[index].parent != kNone) index = records_[index].parent;
    return index;
}

// ---- controls -------------------------------------------------------------------

void TweenManager::DoKill(uint32_t index, bool complete) {
    Scope scope(*this);
    const uint32_t gen = records_[index].gen;
    // With auto-kill this already kills the tween; the generation check then keeps the kill
    // callback from running twice.
    if (complete) DoComplete(index);
    Record& r = records_[index];
    if (r.gen == gen && r.state == State::Root) KillTree(index, true);
}

void TweenManager::DoComplete(uint32_t index) {
    Scope scope(*this);
    Record& r = records_[index];
    if (r.loops < 0 || r.complete) return;
    if (!TargetAlive(index)) {
        KillTree(index, false);
        return;
    }
    Bump(index);  // stops a step of this tween that may be running below us
    r.backwards = false;
    Forward(index, kForever);
}

void TweenManager::DoRestart(uint32_t index) {
    Scope scope(*this);
    Record& r = records_[index];
    Bump(index);
    // The record's started flag stays set, so the next run keeps the first start values and fires
    // no second start callback; a tween that had not started has nothing to rewind.
    const bool started = r.started;
    if (started) {
        if (r.isSequence) {
            ResetChildren(index);
        } else if (TargetAlive(index)) {
            r.loop = 0;
            ApplyDriver(r, 0);
        }
    }
    r.loop = 0;
    r.position = 0;
    r.delayElapsed = 0;
    r.complete = false;
    r.backwards = false;
    r.playing = true;
    // Fired last, with a Snap taken after Bump, so the callback sees the restarted state and may
    // change it.
    if (started) Fire(index, Snap{r.gen, r.stamp}, TweenEvent::Rewind);
}

void TweenManager::DoPlayBackwards(uint32_t index) {
    Record& r = records_[index];
    Bump(index);
    r.backwards = true;
    r.playing = true;
}

void TweenManager::DoStep(uint32_t index, float seconds) {
    if (!(seconds > 0)) return;
    Scope scope(*this);
    if (!TargetAlive(index))
        KillTree(index, false);
    else
        StepRoot(index, seconds);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    Scope scope(*this);
    const uint32_t slot = target->SlotIndex(), gen = target->SlotGeneration();
    // Collected first, because kill callbacks may change active_.
    std::vector<Entry> hits;
    for (const Entry& e : active_) {
        const Record& r = records_[e.index];
        if (r.gen == e.gen && r.state == State::Root && HasTarget(e.index, slot, gen))
            hits.push_back(e);
    }
    int killed = 0;
    for (const Entry& e : hits) {
        if (records_[e.index].gen != e.gen) continue;  // a callback got there first
        DoKill(e.index, complete);
        ++killed;
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    Scope scope(*this);
    std::vector<Entry> all;
    for (const Entry& e : active_) {
        const Record& r = records_[e.index];
        if (r.gen == e.gen && r.state == State::Root) all.push_back(e);
    }
    for (const Entry& e : all)
        if (records_[e.index].gen == e.gen) DoKill(e.index, complete);
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const Entry& e : active_) {
        const Record& r = records_[e.index];
        n += r.gen == e.gen && r.state == State::Root ? 1 : 0;
    }
    return n;
}

// ---- lifetime -------------------------------------------------------------------

void TweenManager::KillTree(uint32_t index, bool callbacks) {
    Record& r = records_[index];
    // A second kill from a callback ends here, so a record is queued once.
    if (r.state != State::Root && r.state != State::Nested) return;
    if (r.state == State::Root) ++stale_;
    r.state = State::Dead;
    r.gen = NextGen();  // every handle to it is stale from here on
    dying_.push_back(index);
    // Children die without their kill callbacks; only the top one's can run.
    for (const Item& it : r.items)
        if (it.child != kNone) KillTree(it.child, false);
    const auto& onKill = r.callbacks[static_cast<size_t>(TweenEvent::Kill)];
    if (callbacks && onKill) Guarded("tween callback", onKill);
}

void TweenManager::Reclaim() {
    // Destroying callbacks may run code that calls back in; it must not
    // recycle records while this loop runs.
    ++depth_;
    // The size is read again each turn, since destroying a callback may queue more records.
    for (size_t i = 0; i < dying_.size(); ++i) {
        const uint32_t index = dying_[i];
        {
            // Moved out so that the old contents are destroyed after the slot is blank and before
            // its index is free to allocate.
            Record old = std::move(records_[index]);
            records_[index] = Record();
            records_[index].gen = old.gen;
        }
        free_.push_back(index);
    }
    dying_.clear();
    retired_.clear();
    --depth_;
    // Besides the pass after Update, compacts once more than half the entries are stale, as with 3
    // of 5.
    if (compactDue_ || stale_ * 2 > active_.size()) Compact();
}

void TweenManager::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        const Entry e = active_[i];
        const Record& r = records_[e.index];
        // Keeps the order, so tweens go on being stepped in the order they were created.
        if (r.gen == e.gen && r.state == State::Root) active_[w++] = e;
    }
    active_.resize(w);
    stale_ = 0;
    compactDue_ = false;
}

}  // namespace engine

namespace engine::tween {

Sequence NewSequence() {
    TweenManager* m = TweenManager::Get();
    return m ? m->CreateSequence() : Sequence();
}

int KillTweens(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Existing();
    return m ? m->KillTarget(target, complete) : 0;
}

}  // namespace engine::tween
