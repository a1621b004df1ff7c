#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

namespace detail {
template <class V>
struct ValueType {
    using type = V;
};
template <>
struct ValueType<double> {
    using type = float;
};
// Defined for float, int, Vec2, Vec3 and Color.
template <class V>
Tween MakeValueTween(std::function<V()> get, std::function<void(V)> set, V end, float duration);
}  // namespace detail

// Tweens a value read by `get` and written by `set` from its value when the
// tween starts to `end` over `duration` seconds. Values: float, int (rounded
// to the nearest), Vec2, Vec3, Color. Such a tween has no target until one
// is set.
template <class Get, class Set, class V>
Tween To(Get&& get, Set&& set, V end, float duration) {
    using T = typename detail::ValueType<V>::type;
    return detail::MakeValueTween<T>(std::function<T()>(std::forward<Get>(get)),
                                     std::function<void(T)>(std::forward<Set>(set)),
                                     static_cast<T>(end), duration);
}

// The same on a property of a target object, bound to it: `get(target)` and
// `set(target, value)` only run while the target lives, and the tween dies
// with it. Shortcuts for any object type are thin wrappers over this one.
template <class T, class Get, class Set, class V>
Tween To(T* target, Get get, Set set, V end, float duration) {
    using Value = typename detail::ValueType<V>::type;
    Handle<T> h(target);
    return To(
               [h, get]() -> Value {
                   T* t = h.Get();
                   return t ? static_cast<Value>(get(*t)) : Value{};
               },
               [h, set](Value v) {
                   if (T* t = h.Get()) set(*t, v);
               },
               static_cast<Value>(end), duration)
        .SetTarget(target);
}

}  // namespace engine::tween
