#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// A callable that runs its function only while its object lives. Callbacks
// handed to tweens, buttons, ads and other objects outlive the one that made
// them; once that object is gone the call does nothing and returns the
// result type's default.
template <class Fn>
class Guarded {
public:
    Guarded(const Object* obj, Fn fn) : obj_(obj), fn_(std::move(fn)) {}

    template <class... Args>
    std::invoke_result_t<Fn&, Args...> operator()(Args&&... args) {
        return Call(fn_, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::invoke_result_t<const Fn&, Args...> operator()(Args&&... args) const {
        return Call(fn_, std::forward<Args>(args)...);
    }

    bool IsAlive() const { return obj_.IsAlive(); }

private:
    template <class F, class... Args>
    auto Call(F& fn, Args&&... args) const -> std::invoke_result_t<F&, Args...> {
        using R = std::invoke_result_t<F&, Args...>;
        if (!obj_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return std::invoke(fn, std::forward<Args>(args)...);
    }

    Handle<Object> obj_;
    Fn fn_;
};

template <class Fn>
Guarded<std::decay_t<Fn>> Guard(const Object* obj, Fn&& fn) {
    return Guarded<std::decay_t<Fn>>(obj, std::forward<Fn>(fn));
}

}  // namespace engine
