/*
 * Turns a stamp of the game clock into a tween over whole seconds. Start replaces a running tween
 * and reports the first value itself; later values come from the tween's setter.
 */
#include "foundation/StampCountdown.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "foundation/HallTimeService.h"

int StampCountdown::SecondsLeft(int64_t stamp) {
    const int64_t left = stamp - HallTimeService::Instance()->GetCurTimeStamp();
    // Clamped before narrowing, so a far-off stamp saturates instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
}

bool StampCountdown::Start(const engine::Object* owner, int64_t stamp,
                           std::function<void(int)> onStep, std::function<void()> onEnd) {
    Kill();
    const int seconds = SecondsLeft(stamp);
    if (seconds <= 0) return false;
    auto left = std::make_shared<int>(seconds);
    // Called before onStep is moved into the setter, which would skip this value as unchanged.
    if (onStep) onStep(seconds);
    tween_ = engine::tween::To([left] { return *left; },
                               [left, step = std::move(onStep)](int v) {
                                   // Several frames can fall within one second; only a change of
                                   // value reaches onStep.
                                   if (v == *left) return;
                                   *left = v;
                                   if (step) step(v);
                               },
                               0, static_cast<float>(seconds))
                 .SetEase(engine::Ease::Linear)
                 .SetTarget(owner)
                 .OnComplete(std::move(onEnd));
    return true;
}

void StampCountdown::Kill() {
    if (tween_.IsActive()) tween_.Kill();
    tween_ = engine::Tween();
}
