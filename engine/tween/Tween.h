#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

// How a tween with several loops starts each new loop: from the start again,
// back and forth, or carrying on from where the last loop ended.
enum class LoopMode { Restart, Yoyo, Incremental };

enum class TweenEvent { Start, Update, Loop, Complete, Kill, Rewind };

// Reference to a pooled tween record. A record's generation changes when it
// is killed, so an old id never reaches the tween that reuses its slot.
struct TweenId {
    uint32_t index = 0;
    uint32_t gen = 0;  // 0: no tween
    constexpr bool operator==(const TweenId&) const = default;
};

// Common part of the Tween and Sequence handles: small values, copied
// freely. Every call on a handle whose tween is gone does nothing (queries
// answer false or 0).
//
// Controls work on tweens that run on their own; a tween placed in a
// sequence is driven by the sequence, so its controls are ignored with a
// warning: control the sequence.
class TweenBase {
public:
    // Not killed yet (completed tweens that are kept alive stay active).
    bool IsActive() const;
    // Active, not paused, not complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, without the delay. A speed-based tween knows its
    // duration once started.
    float Duration() const;
    int CompletedLoops() const;

    // Kills the tween: its kill callback runs. With `complete`, it is first
    // sent to its end with its callbacks.
    void Kill(bool complete = false) const;
    // Sends the tween to its end, running the callbacks on the way (the start
    // callback if it had not started, loop and complete callbacks). A tween
    // with endless loops has no end: nothing happens.
    void Complete() const;
    // Advances the tween by hand, in its playing direction, paused or not.
    void Step(float seconds) const;

    TweenId Id() const { return id_; }
    bool operator==(const TweenBase& o) const { return id_ == o.id_; }

protected:
    TweenBase() = default;
    explicit TweenBase(TweenId id) : id_(id) {}

    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, LoopMode mode) const;
    void DoSetAutoKill(bool on) const;
    void DoSetIgnoreTimeScale(bool on) const;
    void DoSetTarget(const Object* target) const;
    void DoSetCallback(TweenEvent event, std::function<void()> fn) const;
    void DoPause() const;
    void DoPlay() const;
    void DoRestart() const;
    void DoPlayBackwards() const;

    TweenId id_;
};

// The fluent controls shared by tweens and sequences; each returns the handle
// so calls chain: MoveTo(...).SetDelay(0.3f).SetLoops(-1, LoopMode::Yoyo).
template <class Self>
class TweenControls : public TweenBase {
public:
    // Seconds to wait before the first loop; waited again on Restart.
    Self SetDelay(float seconds) const {
        DoSetDelay(seconds);
        return Me();
    }
    // Loop count, or -1 for endless. Sequences loop Incremental as Restart.
    Self SetLoops(int loops, LoopMode mode = LoopMode::Restart) const {
        DoSetLoops(loops, mode);
        return Me();
    }
    // On by default: the tween is killed once complete. Off keeps it for
    // Restart or PlayBackwards.
    Self SetAutoKill(bool on) const {
        DoSetAutoKill(on);
        return Me();
    }
    // Runs on unscaled time: on when the game's time scale is 0.
    Self SetIgnoreTimeScale(bool on = true) const {
        DoSetIgnoreTimeScale(on);
        return Me();
    }
    // Binds the tween to an object: once the object is destroyed, the tween
    // dies without running any callback. Shortcuts bind their target.
    Self SetTarget(const Object* target) const {
        DoSetTarget(target);
        return Me();
    }
    template <class T>
    Self SetTarget(const Handle<T>& target) const {
        return SetTarget(static_cast<const Object*>(target.Get()));
    }

    Self OnStart(std::function<void()> fn) const { return On(TweenEvent::Start, std::move(fn)); }
    Self OnUpdate(std::function<void()> fn) const { return On(TweenEvent::Update, std::move(fn)); }
    // After each loop, the last one included.
    Self OnLoop(std::function<void()> fn) const { return On(TweenEvent::Loop, std::move(fn)); }
    Self OnComplete(std::function<void()> fn) const {
        return On(TweenEvent::Complete, std::move(fn));
    }
    Self OnKill(std::function<void()> fn) const { return On(TweenEvent::Kill, std::move(fn)); }
    // When the tween is back at its start: Restart, or playing backwards.
    Self OnRewind(std::function<void()> fn) const { return On(TweenEvent::Rewind, std::move(fn)); }

    // Pause right after creation makes a tween that starts paused.
    Self Pause() const {
        DoPause();
        return Me();
    }
    Self Play() const {
        DoPlay();
        return Me();
    }
    // Back to the start (rewind callback), then plays forward, delay included.
    Self Restart() const {
        DoRestart();
        return Me();
    }
    // Plays towards the start; at the start it rewinds and stops.
    Self PlayBackwards() const {
        DoPlayBackwards();
        return Me();
    }

protected:
    using TweenBase::TweenBase;

private:
    Self Me() const { return static_cast<const Self&>(*this); }
    Self On(TweenEvent e, std::function<void()> fn) const {
        DoSetCallback(e, std::move(fn));
        return Me();
    }
};

// A tween of one value over time.
class Tween : public TweenControls<Tween> {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetEase(EaseFunction curve) const;
    // The end value given at creation becomes an offset from the start value.
    // Takes effect if set before the tween starts.
    Tween SetRelative(bool on = true) const;
    // The duration given at creation becomes a speed in units per second;
    // the real duration is worked out when the tween starts. Not available
    // inside a sequence.
    Tween SetSpeedBased(bool on = true) const;

private:
    friend class TweenManager;
    friend class Sequence;
    explicit Tween(TweenId id) : TweenControls(id) {}
};

// A timeline of tweens, intervals and callbacks, played as one tween. Its
// own clock is linear; its tweens keep their own eases. It is built before
// it starts: a tween placed in it must be fresh (not started, not in another
// sequence), and a started sequence takes no more items.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the current end.
    Sequence Append(const Tween& tween) const;
    // At the start time of the tween placed last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float at, std::function<void()> fn) const;
    // For tweens of parts a layout may lack: an inactive (empty) tween is
    // left out, and AppendOrInterval keeps the timeline's length with an
    // interval of `seconds` in its place.
    Sequence AppendOrInterval(const Tween& tween, float seconds) const;
    Sequence JoinIfActive(const Tween& tween) const;
    Sequence InsertIfActive(float at, const Tween& tween) const;

    // A sequence nests in another one as a tween.
    operator Tween() const { return Tween(id_); }  // NOLINT: implicit on purpose

private:
    friend class TweenManager;
    explicit Sequence(TweenId id) : TweenControls(id) {}
};

}  // namespace engine
