/*
 * Turns calls on tween and sequence handles into work on the manager's pooled records. Queries and
 * plain settings resolve the id and read or write the record directly, while calls that render
 * values or run callbacks go on to the manager's Do methods. Controls that would disturb a
 * sequence's clock resolve through ResolveRoot, which warns and yields null for a nested tween.
 * Sequence builders hand a child's id or a callback to AddItem, so a timeline has to be built
 * before its sequence starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Handles reach their record through the running engine's manager; with no
// manager, or a stale id, every call below does nothing.

bool TweenBase::IsActive() const {
    return TweenManager::Resolve(id_) != nullptr;
}

bool TweenBase::IsPlaying() const {
    TweenManager::Record* r = TweenManager::Resolve(id_);
    if (!r || r->complete) return false;
    // A nested record's own playing flag is set when it is placed and then left alone, so the
    // root's flags decide, and started rules out a child whose turn has not come.
    if (r->state == TweenManager::State::Nested) {
        TweenManager* m = TweenManager::Existing();
        const TweenManager::Record& root = m->records_[m->RootOf(id_.index)];
        return root.playing && !root.complete && r->started;
    }
    return r->playing;
}

bool TweenBase::IsComplete() const {
    TweenManager::Record* r = TweenManager::Resolve(id_);
    return r && r->complete;
}

float TweenBase::Duration() const {
    TweenManager::Record* r = TweenManager::Resolve(id_);
    // Until Startup converts it, a speed-based record keeps its speed in duration, so 0 is
    // returned rather than a number in the wrong unit.
    return r && !r->speedBased ? r->duration : 0;
}

int TweenBase::CompletedLoops() const {
    TweenManager::Record* r = TweenManager::Resolve(id_);
    if (!r) return 0;
    // Forward leaves loop at its last index on completion: after 3 of 3 loops it holds 2, and the
    // 1 makes 3.
    return r->loop + (r->complete ? 1 : 0);
}

void TweenBase::Kill(bool complete) const {
    // A record from ResolveRoot implies a current manager, so Existing() is not null here.
    if (TweenManager::ResolveRoot(id_, "Kill"))
        TweenManager::Existing()->DoKill(id_.index, complete);
}

void TweenBase::Complete() const {
    if (TweenManager::ResolveRoot(id_, "Complete")) TweenManager::Existing()->DoComplete(id_.index);
}

void TweenBase::Step(float seconds) const {
    if (TweenManager::ResolveRoot(id_, "Step"))
        TweenManager::Existing()->DoStep(id_.index, seconds);
}

void TweenBase::DoSetDelay(float seconds) const {
    if (TweenManager::Record* r = TweenManager::ResolveRoot(id_, "SetDelay"))
        r->delay = seconds > 0 ? seconds : 0;
}

void TweenBase::DoSetLoops(int loops, LoopMode mode) const {
    TweenManager::Record* r = TweenManager::ResolveRoot(id_, "SetLoops");
    if (!r) return;
    // Forward resets a sequence's children on each non-Yoyo loop, so there is no carried-over
    // change to build on.
    if (r->isSequence && mode == LoopMode::Incremental) {
        Log::Warning("sequences loop Incremental as Restart");
        mode = LoopMode::Restart;
    }
    // Any negative count becomes -1, which Forward reads as endless, and 0 becomes 1.
    r->loops = loops < 0 ? -1 : std::max(loops, 1);
    r->loopMode = mode;
}

void TweenBase::DoSetAutoKill(bool on) const {
    // Stored for a nested tween too, but Forward reads autoKill on roots alone.
    if (TweenManager::Record* r = TweenManager::Resolve(id_)) r->autoKill = on;
}

void TweenBase::DoSetIgnoreTimeScale(bool on) const {
    if (TweenManager::Record* r = TweenManager::Resolve(id_)) r->ignoreTimeScale = on;
}

void TweenBase::DoSetTarget(const Object* target) const {
    TweenManager::Record* r = TweenManager::Resolve(id_);
    if (!r) return;
    using Kind = TweenManager::TargetKind;
    if (!target) {
        r->targetKind = Kind::None;
        r->targetSlot = r->targetGen = 0;
        return;
    }
    r->targetKind = dynamic_cast<const Node*>(target)        ? Kind::Node
                    : dynamic_cast<const Component*>(target) ? Kind::Component
                                                             : Kind::Object;
    // Slot and generation are kept instead of the pointer, so a destroyed object can be told from
    // a new one in the same slot.
    r->targetSlot = target->SlotIndex();
    r->targetGen = target->SlotGeneration();
}

void TweenBase::DoSetCallback(TweenEvent event, std::function<void()> fn) const {
    if (TweenManager::Record* r = TweenManager::Resolve(id_))
        TweenManager::Existing()->SetCallback(*r, event, std::move(fn));
}

void TweenBase::DoPause() const {
    // Stops Update from stepping the tween; Step still moves it.
    if (TweenManager::Record* r = TweenManager::ResolveRoot(id_, "Pause")) r->playing = false;
}

void TweenBase::DoPlay() const {
    // Direction is left as it is: after PlayBackwards and Pause, Play goes on backwards.
    if (TweenManager::Record* r = TweenManager::ResolveRoot(id_, "Play")) r->playing = true;
}

void TweenBase::DoRestart() const {
    if (TweenManager::ResolveRoot(id_, "Restart")) TweenManager::Existing()->DoRestart(id_.index);
}

void TweenBase::DoPlayBackwards() const {
    if (TweenManager::ResolveRoot(id_, "PlayBackwards"))
        TweenManager::Existing()->DoPlayBackwards(id_.index);
}

// ---- Tween ------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) const {
    if (TweenManager::Record* r = TweenManager::Resolve(id_)) {
        if (r->isSequence) {
            Log::Warning("a sequence runs on linear time; ease its tweens instead");
        } else {
            r->ease.type = ease;
            // Drops an earlier custom curve so that the preset is the one left in the spec.
            r->ease.custom = nullptr;
        }
    }
    return *this;
}

Tween Tween::SetEase(EaseFunction curve) const {
    if (TweenManager::Record* r = TweenManager::Resolve(id_)) {
        if (r->isSequence)
            Log::Warning("a sequence runs on linear time; ease its tweens instead");
        else
            r->ease.custom = std::move(curve);
    }
    return *this;
}

Tween Tween::SetRelative(bool on) const {
    // Read once, when Startup passes it to the driver's Start.
    if (TweenManager::Record* r = TweenManager::Resolve(id_)) r->relative = on;
    return *this;
}

Tween Tween::SetSpeedBased(bool on) const {
    TweenManager::Record* r = TweenManager::ResolveRoot(id_, "SetSpeedBased");
    if (!r) return *this;
    // Once started, duration already holds seconds and must not be read as a speed again.
    if (r->isSequence || r->started)
        Log::Warning("only a tween that has not started can be speed-based");
    else
        r->speedBased = on;
    return *this;
}

// ---- Sequence -----------------------------------------------------------------

Sequence Sequence::Append(const Tween& tween) const {
    if (TweenManager* m = TweenManager::Existing())
        m->AddItem(id_, TweenManager::Place::End, 0, tween.Id(), nullptr);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (TweenManager* m = TweenManager::Existing())
        m->AddItem(id_, TweenManager::Place::Join, 0, tween.Id(), nullptr);
    return *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (TweenManager* m = TweenManager::Existing())
        m->AddItem(id_, TweenManager::Place::At, at, tween.Id(), nullptr);
    return *this;
}

Sequence Sequence::AppendOrInterval(const Tween& tween, float seconds) const {
    return tween.IsActive() ? Append(tween) : AppendInterval(seconds);
}

Sequence Sequence::JoinIfActive(const Tween& tween) const {
    return tween.IsActive() ? Join(tween) : *this;
}

Sequence Sequence::InsertIfActive(float at, const Tween& tween) const {
    return tween.IsActive() ? Insert(at, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenManager* m = TweenManager::Existing()) m->AddInterval(id_, seconds, false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenManager* m = TweenManager::Existing()) m->AddInterval(id_, seconds, true);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    TweenManager* m = TweenManager::Existing();
    // AddItem takes an empty function to mean a child tween, so an empty callback is stopped here.
    if (m && fn) m->AddItem(id_, TweenManager::Place::End, 0, {}, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> fn) const {
    TweenManager* m = TweenManager::Existing();
    if (m && fn) m->AddItem(id_, TweenManager::Place::At, at, {}, std::move(fn));
    return *this;
}

}  // namespace engine
