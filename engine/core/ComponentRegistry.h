#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;

// Maps component type names to factories, so components can be added by
// name (pools, scene files) and report their name (table lookups).
// Registration is explicit: static libraries drop unreferenced registrars.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string name) {
        RegisterType(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    }
    static void RegisterType(std::string name, std::type_index type, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);
    // The parts a type declares (Fields::Declared::OrFind), filled by the
    // engine just before a component's OnCreate.
    using PartFinder = void (*)(Component&);
    static void SetPartFinder(std::type_index type, PartFinder finder);
    static void FindParts(Component& c);
    static bool Has(std::string_view name);
    // The registered name, or nullptr.
    static const std::string* NameOf(std::type_index type);
    // The registered name, else the class name without namespaces.
    static std::string DisplayName(std::type_index type);
    // Types enlisted for registration at first use (the content layer's
    // QV_COMPONENT): every function here runs `registerPending` first.
    static void SetPendingTypes(void (*registerPending)());
};

}  // namespace engine
