#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

// Methods without arguments that scene files may wire to events, standing in
// for reflection. A type adds its methods once, next to its registration:
//
//   AuthoredMethods::Add<OpenWin>("Z_Open", &OpenWin::Z_Open);
//
// A method added on a base class is found for every subclass. Adding the
// same name for the same type again replaces the earlier entry.
//
// Types may add their methods late (component types describe themselves on
// first use): `order` then keeps the entries of one name in the order their
// types were registered; a call first has the waiting types its target is
// one of add theirs, and a name not found has every waiting type add theirs.
// Either way a call meets the entry it met when every type added at once.
class AuthoredMethods {
public:
    template <class T>
    static void Add(std::string name, void (T::*method)(), int order = NextOrder()) {
        AddEntry(std::move(name), typeid(T), order, [method](Component& c) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            (t->*method)();
            return true;
        });
    }
    // Calls `name` on `target`; false when its type has no such method.
    static bool CallOn(Component& target, std::string_view name);
    // On a node: its components in order, until one has the method.
    static bool Call(Object& target, std::string_view name);
    static bool Has(std::string_view name);

    // The place of an entry added now among those of its name.
    static int NextOrder();
    // What adds the methods of types still waiting (the component types).
    struct LateTypes {
        bool (*addAll)() = nullptr;  // every one; true when any was waiting
        void (*addKindsOf)(const Component& target) = nullptr;  // those `target` is one of
    };
    static void SetLateTypes(LateTypes late);

private:
    using Entry = std::function<bool(Component&)>;
    static void AddEntry(std::string name, std::type_index type, int order, Entry entry);
};

// An event list wired in a scene file: each call names an object of the
// scene (a component, or a node: then its first component that has the
// method) and one of its authored methods. Calls to destroyed objects are
// skipped; a method the target lacks is logged once per call entry.
class AuthoredCalls {
public:
    struct Call {
        Handle<Object> target;
        std::string method;
        bool reported = false;  // a missing method was logged
    };

    void Add(Object* target, std::string method) { calls_.push_back({target, std::move(method)}); }
    void Clear() { calls_.clear(); }
    bool Empty() const { return calls_.empty(); }
    size_t Count() const { return calls_.size(); }
    std::vector<Call>& Calls() { return calls_; }
    const std::vector<Call>& Calls() const { return calls_; }

    // Runs the calls in order. A call may destroy objects, the list's owner
    // included: the calls are copied first.
    void Invoke() const;

private:
    mutable std::vector<Call> calls_;
};

}  // namespace engine
