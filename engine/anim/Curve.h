#pragma once

#include <vector>

namespace engine {

template <class T>
class Fields;

// One key of a curve: the value at a time, with the slopes on either side.
// An infinite tangent makes the segment it starts or ends a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(Fields<Keyframe>& f);
};

// An authored curve: cubic Hermite segments between keys sorted by time,
// held flat before the first key and after the last. An empty curve is 1
// everywhere, so a curve left unset scales nothing.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line through (t0, v0) and (t1, v1), flat outside.
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Zero slope at both ends: a smooth start and stop.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float t) const;

    // Adds a key in time order; a key at an existing time replaces it.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }

    static void Describe(Fields<Curve>& f);
    void OnAfterDeserialize();

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
