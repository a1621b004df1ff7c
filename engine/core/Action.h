#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A callable without arguments that knows which function it is, so a list
// can find it again to remove it or to avoid adding it twice. Bound to a
// member of an engine object, it is equal to every other binding of the
// same member on the same object and stays silent once the object is gone;
// made from a plain function, it is equal only to its own copies.
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class T>
    static Action Bind(T* obj, void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodKey), "unexpected member pointer size");
        Action a;
        a.obj_ = obj;
        std::memcpy(a.method_.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Object, T>) {
            Handle<T> h(obj);
            a.fn_ = [h, method] {
                if (T* t = h.Get()) (t->*method)();
            };
        } else {
            a.fn_ = [obj, method] { (obj->*method)(); };
        }
        return a;
    }

    // A fresh identity: equal only to copies of the result.
    static Action From(std::function<void()> fn) {
        Action a;
        a.fn_ = std::move(fn);
        if (a.fn_) a.id_ = NextId();
        return a;
    }

    void operator()() const {
        if (fn_) fn_();
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    bool operator==(const Action& o) const {
        if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
        if (id_ || o.id_) return id_ == o.id_;
        return obj_ == o.obj_ && method_ == o.method_;
    }

private:
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
    static uint64_t NextId() {
        static uint64_t last = 0;
        return ++last;
    }

    std::function<void()> fn_;
    const void* obj_ = nullptr;
    MethodKey method_{};
    uint64_t id_ = 0;  // set for plain functions
};

// An ordered list of actions, each present at most once when added with Add.
// Invoke runs a copy, so actions may change the list or destroy its owner.
class ActionList {
public:
    void Add(const Action& a) {
        Remove(a);
        if (a) list_.push_back(a);
    }
    void Set(const Action& a) {
        list_.clear();
        if (a) list_.push_back(a);
    }
    void Remove(const Action& a) {
        for (auto it = list_.begin(); it != list_.end(); ++it)
            if (*it == a) {
                list_.erase(it);
                return;
            }
    }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    size_t Count() const { return list_.size(); }
    void Invoke() const {
        if (list_.empty()) return;
        std::vector<Action> run = list_;
        for (const Action& a : run) a();
    }

private:
    std::vector<Action> list_;
};

}  // namespace engine
