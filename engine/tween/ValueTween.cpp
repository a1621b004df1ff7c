/*
 * Tweens a float, int, vector or color through a getter and a setter. On start the driver stores
 * the current value and the change to make; each frame it writes the start plus a fraction of that
 * change. The overloaded helpers supply the arithmetic for each type, so one driver template
 * serves them all.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

// start + change * k, per value type.
float Offset(float start, float change, float k) {
    return start + change * k;
}
int Offset(int start, int change, float k) {
    // Rounds to nearest, halves away from zero: start 10, change 5, k 0.5 gives 13. Double holds
    // every 32-bit int exactly, which float does not.
    return start + static_cast<int>(std::lround(static_cast<double>(change) * k));
}
Vec2 Offset(Vec2 start, Vec2 change, float k) {
    return start + change * k;
}
Vec3 Offset(Vec3 start, Vec3 change, float k) {
    return start + change * k;
}
Color Offset(Color start, Color change, float k) {
    return {start.r + change.r * k, start.g + change.g * k, start.b + change.b * k,
            start.a + change.a * k};
}

// For float and int, the driver template finds these helpers only if they are declared above it.
float Sub(float a, float b) {
    return a - b;
}
int Sub(int a, int b) {
    return a - b;
}
Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

float Length(float v) {
    return std::fabs(v);
}
float Length(int v) {
    return static_cast<float>(std::abs(v));
}
float Length(Vec2 v) {
    return v.Length();
}
float Length(Vec3 v) {
    return v.Length();
}
float Length(Color c) {
    return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a);
}

template <class V>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<V()> get, std::function<void(V)> set, V end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void Start(bool relative) override {
        // Read at start, not at creation, so the tween sets out from the value of that moment.
        // Without a getter it starts from V{}.
        start_ = get_ ? get_() : V{};
        // From 4 with end 10, the change is 6, or 10 when relative, ending at 14.
        change_ = relative ? end_ : Sub(end_, start_);
    }
    void Apply(const TweenFrame& f) override {
        // Each increment shifts the result by one whole change: start 0, change 10, eased 0.5 and
        // 2 increments give 25.
        if (set_) set_(Offset(start_, change_, f.eased + static_cast<float>(f.increments)));
    }
    // Depends on the change computed in Start; before that it measures V{}.
    float Distance() const override { return Length(change_); }

private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V end_;
    V start_{};
    V change_{};
};

}  // namespace

namespace detail {

template <class V>
Tween MakeValueTween(std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    return m->Create(std::make_unique<ValueDriver<V>>(std::move(get), std::move(set), end),
                     duration);
}

// The template body lives in this source file, so other files can link only to the types
// instantiated here; a new type needs its own line and helper overloads.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float,
                                     float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween MakeValueTween<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                     float);

}  // namespace detail
}  // namespace engine::tween
