/*
 * Short builders for animation data, and the "what@milliseconds" form in which traces are
 * compared.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationData.h"

namespace qvtest {

inline engine::AnimationEventData Ev(float time, std::string name) {
    engine::AnimationEventData e;
    e.time = time;
    e.name = std::move(name);
    return e;
}

// The default plays the animation once; the players' tests pass 0 for one that loops until
// stopped.
inline engine::AnimationData Anim(std::string name, float duration, int repeatCount = 1,
                                  std::vector<engine::AnimationEventData> events = {}) {
    engine::AnimationData a;
    a.name = std::move(name);
    a.duration = duration;
    a.repeatCount = repeatCount;
    a.events = std::move(events);
    return a;
}

// Times in traces are multiples of 1/8 s, exact in binary.
inline std::string At(const std::string& what, double t) {
    // Adding 0.5 rounds to the nearest millisecond for times from zero up: At("step", 0.25) gives
    // "step@250".
    return what + "@" + std::to_string(static_cast<int>(t * 1000 + 0.5));
}

}  // namespace qvtest
