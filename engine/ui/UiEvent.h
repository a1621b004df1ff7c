#pragma once

#include <functional>

#include "engine/core/Callback.h"

namespace engine {

// A widget's event (a click, a value change). Listeners wired up by scene
// files are authored and stay; listeners added at run time can be removed
// one by one or all at once. Authored listeners run first.
template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;
    using Id = typename Callback<Args...>::Id;

    Id Add(Fn fn) { return runtime_.Add(std::move(fn)); }
    bool Remove(Id id) { return runtime_.Remove(id); }
    // Removes every run-time listener; authored ones stay.
    void RemoveAll() { runtime_.RemoveAll(); }
    // Removes the run-time listeners and adds this one.
    Id Replace(Fn fn) {
        runtime_.RemoveAll();
        return runtime_.Add(std::move(fn));
    }
    void AddAuthored(Fn fn) { authored_.Add(std::move(fn)); }

    size_t Count() const { return authored_.Count() + runtime_.Count(); }
    size_t RuntimeCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        authored_.Invoke(args...);
        runtime_.Invoke(args...);
    }

private:
    Callback<Args...> authored_;
    Callback<Args...> runtime_;
};

}  // namespace engine
