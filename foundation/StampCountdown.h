#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

// A countdown to a stamp of the game clock: a linear tween of the remaining
// whole seconds down to 0 that lasts that many seconds of play. Every step
// hands the seconds left to `onStep`; at 0 `onEnd` runs. The tween is bound
// to its owner and dies with it, and a new Start (or Kill) stops the one
// before, so a window that kills it on release never counts while closed;
// what fell due meanwhile is for the window's next init to settle.
class StampCountdown {
public:
    // False, with nothing started, when the stamp is already reached: the
    // caller settles it at once.
    bool Start(const engine::Object* owner, int64_t stamp, std::function<void(int)> onStep,
               std::function<void()> onEnd);
    void Kill();
    bool IsRunning() const { return tween_.IsActive(); }

    // Whole seconds from now to the stamp (negative once it has passed),
    // clamped to the int range.
    static int SecondsLeft(int64_t stamp);

private:
    engine::Tween tween_;
};
