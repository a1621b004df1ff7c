#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class Fields;

// An event authored at a time of an animation. For skeletal players `name`
// is the event's name; for the clip player it is the method to call. The
// parameters are whatever the author filled in.
struct AnimationEventData {
    float time = 0;
    std::string name;
    std::string text;
    float number = 0;
    int integer = 0;

    static void Describe(Fields<AnimationEventData>& f);
};

// One animation as the players know it: a name, the length of one pass and
// its events. `repeatCount` is the number of passes a play makes when the
// caller names none: 0 repeats forever.
struct AnimationData {
    std::string name;
    float duration = 0;
    int repeatCount = 1;
    std::vector<AnimationEventData> events;

    static void Describe(Fields<AnimationData>& f);
};

// The animations of one skeleton or clip player, with the one played when
// none is named (the first when `defaultAnimation` is empty).
struct AnimationSet {
    std::vector<AnimationData> animations;
    std::string defaultAnimation;

    // The set of a player that has no data yet.
    static const AnimationSet& Empty();

    const AnimationData* Find(std::string_view name) const;
    const AnimationData* Default() const;
    std::vector<std::string> Names() const;

    // Makes the set safe to play: negative durations become 0, events are
    // held inside their pass and sorted by time (ties keep authored order).
    void Normalize();

    static void Describe(Fields<AnimationSet>& f);
    void OnAfterDeserialize() { Normalize(); }
};

}  // namespace engine
