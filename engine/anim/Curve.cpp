/*
 * Keeps a list of keys sorted by time and interpolates between them. The constructor and loading
 * go through Sort, while AddKey inserts in place; both leave one key per time, and Evaluate relies
 * on that for its searches and its division.
 */
#include "engine/anim/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/json/Fields.h"

namespace engine {

void Keyframe::Describe(Fields<Keyframe>& f) {
    f.Field("time", &Keyframe::time);
    f.Field("value", &Keyframe::value);
    f.Field("inTangent", &Keyframe::inTangent);
    f.Field("outTangent", &Keyframe::outTangent);
}

void Curve::Describe(Fields<Curve>& f) {
    f.Field("keys", &Curve::keys_);
}

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; Sort then keeps just the second key, so the curve is v1
    // everywhere.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void Curve::OnAfterDeserialize() {
    Sort();
}

void Curve::Sort() {
    // Stable, so of keys sharing a time the later one wins, as AddKey does.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // i stays put after an erase: with times 0, 1, 1, 2 the first 1 goes, and 2 is then compared
    // with the remaining 1.
    for (size_t i = 1; i < keys_.size();) {
        if (keys_[i].time == keys_[i - 1].time) {
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        } else {
            ++i;
        }
    }
}

void Curve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        keys_.insert(it, key);
    }
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 1.0f;
    // NaN has to be caught here, since it fails both range tests and would reach the search.
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;

    // t now lies strictly between the first and last key, so next has a key before it and is never
    // end().
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float m0 = k0.outTangent;
    const float m1 = k1.inTangent;
    // Holds the left value until k1's time, where the search moves on and the value jumps.
    // Infinity in the sum below would give no usable number.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;

    const float dt = k1.time - k0.time;
    // EaseInOut(0, 0, 2, 10) at t = 0.5 gives s = 0.25 and h01 = 0.15625, so the result is 1.5625.
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * m0 + h01 * k1.value + h11 * dt * m1;
}

}  // namespace engine
