/*
 * Looks up, lists and repairs the animations of a set, and binds the fields of the three structs
 * to their serialized names. Players depend on Normalize having run: the playhead walks events by
 * index and expects them in time order, within the pass.
 */
#include "engine/anim/AnimationData.h"

#include <algorithm>

#include "engine/json/Fields.h"

namespace engine {

const AnimationSet& AnimationSet::Empty() {
    // One immutable instance, built on first use, so callers can hold the reference without owning
    // a set.
    static const AnimationSet empty;
    return empty;
}

void AnimationEventData::Describe(Fields<AnimationEventData>& f) {
    f.Field("time", &AnimationEventData::time);
    f.Field("name", &AnimationEventData::name);
    f.Field("text", &AnimationEventData::text);
    f.Field("number", &AnimationEventData::number);
    f.Field("integer", &AnimationEventData::integer);
}

void AnimationData::Describe(Fields<AnimationData>& f) {
    f.Field("name", &AnimationData::name);
    f.Field("duration", &AnimationData::duration);
    f.Field("repeatCount", &AnimationData::repeatCount);
    f.Field("events", &AnimationData::events);
}

void AnimationSet::Describe(Fields<AnimationSet>& f) {
    f.Field("animations", &AnimationSet::animations);
    f.Field("defaultAnimation", &AnimationSet::defaultAnimation);
}

const AnimationData* AnimationSet::Find(std::string_view name) const {
    // With duplicate names the first wins. The pointer refers into `animations` and dangles once
    // that vector is changed.
    for (const AnimationData& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

const AnimationData* AnimationSet::Default() const {
    // A default that names no existing animation gives null; it does not fall back to the first
    // one.
    if (!defaultAnimation.empty()) return Find(defaultAnimation);
    return animations.empty() ? nullptr : &animations.front();
}

std::vector<std::string> AnimationSet::Names() const {
    std::vector<std::string> names;
    names.reserve(animations.size());
    for (const AnimationData& a : animations) names.push_back(a.name);
    return names;
}

void AnimationSet::Normalize() {
    for (AnimationData& a : animations) {
        if (!(a.duration > 0)) a.duration = 0;  // also catches NaN
        // 0 is left alone because it means repeat forever.
        if (a.repeatCount < 0) a.repeatCount = 1;
        for (AnimationEventData& e : a.events) {
            if (!(e.time > 0)) e.time = 0;
            // With a duration of 2, an event at 2.5 moves to 2 and fires as the pass ends;
            // unclamped, it would not be reached.
            e.time = std::min(e.time, a.duration);
        }
        // Sorted after the clamping, which changes times and removes the NaNs that would break the
        // comparison.
        std::stable_sort(a.events.begin(), a.events.end(),
                         [](const AnimationEventData& x, const AnimationEventData& y) {
                             return x.time < y.time;
                         });
    }
}

}  // namespace engine
